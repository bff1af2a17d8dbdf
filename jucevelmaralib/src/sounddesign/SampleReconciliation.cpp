/*
 * Brings the samples a preset names into line with the development tree. ReconcilePresetSamples
 * runs one Reconciler over the preset's slots; for each it empties a preview slot, registers a new
 * sample in the files list, copies a factory sample into the tree or relinks a user sample to a
 * file already there. Edits go straight into the preset's string values, while problems collect in
 * a report that is returned and logged. Nothing here saves the preset: the changed flag tells the
 * caller that it was edited.
 */
#include "jucevelmaralib/src/sounddesign/SampleReconciliation.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/files/FolderListing.h"
#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/AudioSample.h"
#include "jucevelmaralib/src/Preset/ImportedFiles.h"
#include "jucevelmaralib/src/Preset/PresetData.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

namespace fs = std::filesystem;
using AudioSample = ISamplesManager::AudioSample;

constexpr const char* kSampleCategory = "sample";
constexpr const char* kFilesListName = "soundbay_files.json";

// Decided by the first folder alone, case-sensitive: "Factory/Drums/kick.wav" is a factory sample,
// "User/Factory/kick.wav" is not. A name without a slash is compared whole.
bool IsFactorySample(const std::string& relative)
{
    const std::string first = relative.substr(0, relative.find('/'));
    return first == "Factory" || first == "Velmara" || first == "Quorvane";
}

// A missing key is an empty list, but a value that is no array, or an array with anything other
// than strings, gives nullopt and so makes the whole document invalid.
std::optional<std::vector<std::string>> Strings(const nlohmann::json& document, const char* key)
{
    std::vector<std::string> values;
    if (!document.contains(key))
        return values;
    if (!document[key].is_array())
        return std::nullopt;
    for (const auto& value : document[key]) {
        if (!value.is_string())
            return std::nullopt;
        values.push_back(value.get<std::string>());
    }
    return values;
}

// The slot's sample and where it would be: relative, in the development tree and installed.
struct SampleSite {
    std::string relative;
    std::string listPath;
    fs::path development;
    fs::path installed;
};

// One preset's pass over its slots.
class Reconciler {
public:
    Reconciler(PresetData& preset, const SampleFolders& folders, bool registerSamples)
        : mPreset(preset), mName(preset.id.name), mFolders(folders), mRegister(registerSamples)
    {}

    void Check(const SampleSlot& slot)
    {
        // A slot without a value, or whose sample has no name, needs no work and is not reported.
        const auto value = mPreset.stringValues.find(slot.parameter);
        if (value == mPreset.stringValues.end())
            return;
        AudioSample sample = AudioSample::FromString(value->second);
        const std::string relative = sample.GetName();
        if (relative.empty())
            return;
        // Preview slots must be empty, so they are cleared before any path is looked at.
        if (slot.preview)
            return EmptyPreviewSlot(value->second, sample);
        // The name comes from preset data. Both paths must resolve inside their folders before a
        // file is tested, copied or listed; otherwise the slot is reported and left as it is.
        const auto development = ImportedFiles::SafePathInside(mFolders.development, relative);
        const auto installed = ImportedFiles::SafePathInside(mFolders.installed, relative);
        if (!development || !installed)
            return Report("Refused sample path : " + relative + " for preset " + mName);
        // The list path is relative to the data folder: with bank folder "Bank" and sample
        // "Drums/kick.wav" it is "sample/Bank/Drums/kick.wav", the development file seen from
        // there.
        const SampleSite site{relative, "sample/" + mFolders.bankFolder + "/" + relative, *development,
                              *installed};
        // Registration goes first, as it handles samples present in the tree but not installed.
        // After that a sample in the tree is fine as it stands, and only a missing one is copied
        // or relinked.
        if (!Register(site) && !fs::exists(site.development))
            IsFactorySample(relative) ? CopyFactorySample(site)
                                      : RelinkUserSample(site, value->second, sample);
    }

    const std::string& GetReport() const { return mReport; }
    bool IsChanged() const { return mChanged; }

private:
    void EmptyPreviewSlot(std::string& value, AudioSample& sample)
    {
        // Logged before the name is cleared, since the message quotes it. This goes to the log
        // only, not into the report.
        LOG_WARNING(kSampleCategory, "Preview slot not empty for preset ", mName, " : removing ",
                    sample.GetName(), " from slot.");
        sample.SetName("");
        sample.second = -1;
        Store(value, sample);
    }

    // True when the registration step applies (the sample is then done with).
    bool Register(const SampleSite& site) const
    {
        const fs::path file = mFolders.data / kFilesListName;
        // Applies only when asked for, with the sample in the tree, not yet installed, and a list
        // file already there: a missing list is not created.
        if (!mRegister || !fs::exists(site.development) || fs::exists(site.installed) || !fs::exists(file))
            return false;
        auto list = ReadSampleFilesList(file);
        // The list is read again for each sample, so entries added for earlier slots count, and it
        // is written only when a line was added.
        if (list && !IsSampleListed(*list, mFolders.data, site.listPath)) {
            list->samples.push_back(site.listPath);
            WriteSampleFilesList(file, *list);
        }
        return true;
    }

    void CopyFactorySample(const SampleSite& site)
    {
        // The installed copy is the only source for a factory sample; without it the slot is
        // reported and the preset stays unchanged.
        if (!fs::exists(site.installed))
            return Report("Missing Factory Sample : " + site.installed.string() +
                          " not existing for preset " + mName);
        std::error_code error;
        // The parent folders come first, because copy_file does not create them.
        fs::create_directories(site.development.parent_path());
        fs::copy_file(site.installed, site.development, fs::copy_options::skip_existing, error);
        if (error)
            LOG_ERROR(kSampleCategory, "Error when trying to copy sample : ", site.installed.string(), " in ",
                      site.development.string(), " \nError: ", error.message());
        LOG_NOTICE(kSampleCategory, "Copy Factory Sample : ", site.relative, " from preset ", mName,
                   " in component ", mFolders.componentName, " samples folder : ", site.development.string());
    }

    void RelinkUserSample(const SampleSite& site, std::string& value, AudioSample& sample)
    {
        // Searches by file name alone: "User/kick.wav" can be found as "Drums/kick.wav", and the
        // slot then gets that path relative to the development folder.
        const auto found = FindFileByName(mFolders.development, fs::path(site.relative).filename().string());
        if (!found)
            return Report("User Sample in preset : " + mName + " not found in Factory : " + site.relative);
        const std::string relinked = fs::relative(*found, mFolders.development).generic_string();
        const bool installed = fs::exists(site.installed);
        // The size is the check that both files are the same sample. When they differ, the slot
        // keeps its old path.
        if (installed && fs::file_size(site.installed) != fs::file_size(*found))
            return Report("Sample " + site.relative +
                          " found but file not corresponding to the one in Factory for preset " + mName);
        // With no installed file to compare, the match by name is accepted: the line is reported,
        // yet the slot is still relinked.
        if (!installed)
            Report("Fail to find non Factory sample : " + site.installed.string() + " for preset " + mName);
        LOG_NOTICE(kSampleCategory, "Found User sample in Factory for preset ", mName,
                   ", changing path : ", site.relative, " to ", relinked);
        sample.SetName(relinked);
        Store(value, sample);
    }

    // Both edits end here, so the changed flag cannot miss one. The value is a reference into the
    // preset's map, which makes the assignment change the preset itself.
    void Store(std::string& value, const AudioSample& sample)
    {
        value = sample.ToString();
        mChanged = true;
    }

    void Report(const std::string& line) { mReport += line + "\n"; }

    PresetData& mPreset;
    const std::string mName;
    const SampleFolders& mFolders;
    const bool mRegister;
    std::string mReport;
    bool mChanged = false;
};

}  // namespace

SampleFolders MakeSampleFolders(const fs::path& developmentTree, const fs::path& installedSampleRoot,
                                const std::string& componentName, const std::string& bankFolder)
{
    const fs::path component = developmentTree / componentName;
    // Filled by position, so the values must follow the order of the struct's fields; swapping two
    // paths would still compile.
    return {componentName,
            bankFolder,
            component,
            component / "data",
            component / "data" / "sample" / bankFolder,
            installedSampleRoot / bankFolder};
}

// Gives nullopt, with a logged error, for a file that cannot be opened, text that is not JSON, a
// document that is no object or a badly typed list. An empty object is valid and gives two empty
// lists.
std::optional<SampleFilesList> ReadSampleFilesList(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Exceptions are off: bad text gives a discarded value, which is no object and so fails the
    // checks below.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    auto presets = document.is_object() ? Strings(document, "presets") : std::nullopt;
    auto samples = document.is_object() ? Strings(document, "samples") : std::nullopt;
    if (in && presets && samples)
        return SampleFilesList{std::move(*presets), std::move(*samples)};
    LOG_ERROR("preset", "[INVALID JSON] The json file is not valid ", file.string());
    return std::nullopt;
}

bool WriteSampleFilesList(const fs::path& file, const SampleFilesList& list)
{
    nlohmann::ordered_json document;
    document["presets"] = list.presets;
    document["samples"] = list.samples;
    // dump throws when a string is not valid UTF-8, which file names can be; that is logged and
    // returned as false, like a failed write.
    try {
        if (WriteFileAtomicallyClearingStale(file, document.dump()))
            return true;
        LOG_ERROR("preset", "[INVALID JSON] The json data is not valid ", file.string(),
                  " cannot be written");
    } catch (const nlohmann::json::exception& failure) {
        LOG_ERROR("preset", "[INVALID JSON] The json data is not valid ", file.string(), failure.what());
    }
    return false;
}

bool IsSampleListed(const SampleFilesList& list, const fs::path& dataFolder, const std::string& listPath)
{
    // Only the searched path is normalised ("sample/Bank/./kick.wav" becomes
    // "sample/Bank/kick.wav"); entries are compared as they are stored.
    const std::string normal = fs::path(listPath).lexically_normal().generic_string();
    for (const auto& entry : list.samples)
        if (entry == normal)
            return true;
    // A listed folder covers its content: the entry "sample/Bank" covers "sample/Bank/kick.wav".
    // This pass asks the disk, so it runs only after no entry matched exactly.
    for (const auto& entry : list.samples)
        if (fs::is_directory(dataFolder / entry) && normal.find(entry) != std::string::npos)
            return true;
    return false;
}

std::optional<fs::path> FindFileByName(const fs::path& folder, const std::string& fileName)
{
    // Entries by name, a folder's content right after the folder, links not followed: the same
    // file on every file system.
    for (const fs::directory_entry& entry : EntriesByName(folder)) {
        if (entry.path().filename() == fileName)
            return entry.path();
        // The symlink test keeps a link to a parent folder from making the recursion endless.
        if (!entry.is_symlink() && entry.is_directory())
            if (auto found = FindFileByName(entry.path(), fileName))
                return found;
    }
    return std::nullopt;
}

std::string ReconcilePresetSamples(PresetData& preset, const std::vector<SampleSlot>& slots,
                                   const SampleFolders& folders, bool registerSamples, bool& changed)
{
    changed = false;
    // Without slots, or without the component's folders on this machine, there is nothing to
    // compare with: the report is empty and the preset untouched.
    if (slots.empty() || !fs::is_directory(folders.component) || !fs::is_directory(folders.development))
        return {};
    Reconciler reconciler(preset, folders, registerSamples);
    for (const auto& slot : slots)
        reconciler.Check(slot);
    changed = reconciler.IsChanged();
    if (!reconciler.GetReport().empty())
        LOG_ERROR(kSampleCategory, reconciler.GetReport());
    return reconciler.GetReport();
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
