/*
 * Saves presets to disk and keeps the preset browser in step with the files. A normal save reads
 * the sound from the parameter wrapper, takes identity and parts from the target, and passes
 * through SavePresetFileAndUpdatePresetList, which settles the path, writes the file and informs
 * the browser. Imports use the same method after choosing bank and preset names that are not
 * taken. Temporary files take a shorter way that leaves the browser out. The flags mBatch and
 * mSavingFromInfoView hold for one save and have to be set again before the next.
 */
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include "jucevelmaralib/src/Preset/ImportNames.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetFolders.h"
#include "jucevelmaralib/src/Preset/PresetInstruments.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"

#include "basictools/log/CLog.h"
#include "basictools/platform/KnownFolders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace Velmara::JuceVelmaraLib {

using namespace PresetSlots;
namespace {

namespace fs = std::filesystem;

constexpr const char* kCategory = "preset";

// Writes a preset whose name and bank are usable as file and folder names.
bool WriteNamedPreset(const fs::path& path, const PresetData& data)
{
    // Playlist presets take their path from the browser and do not pass HasSafeNames, so empty
    // names are also refused here.
    if (data.id.name.empty() || data.id.bank.empty()) {
        LOG_LOCATED(::ELogLevel::error, kCategory,
                    "can not save a preset that has no pack nor preset name : ", data.id.ToString());
        return false;
    }
    return PresetData::WritePresetFile(path, data);
}

bool HasSafeNames(const PresetDataId& id)
{
    if (ImportNames::IsUsableAsFileName(id.name) && ImportNames::IsUsableAsFileName(id.bank))
        return true;
    LOG_LOCATED(::ELogLevel::error, kCategory,
                "a preset's name and bank cannot be used as file names : ", id.ToString());
    return false;
}

// The preset path of the playlist's current entry; empty when there is no valid one.
std::string CurrentPlaylistPath(const IPresetBrowserController& browser)
{
    const IPresetBrowserController::Playlist playlist = browser.GetPlaylist();
    if (playlist.currentIndex < 0 ||
        static_cast<std::size_t>(playlist.currentIndex) >= playlist.entries.size())
        return {};
    return playlist.entries[static_cast<std::size_t>(playlist.currentIndex)].presetPath;
}

bool Exists(const fs::path& path)
{
    // With an error_code, a failing lookup does not throw out of a save or an import.
    std::error_code error;
    return fs::exists(path, error);
}

}  // namespace

SaveValidation IPresetManager::ValidateSaveRequest(const PresetDataId& id)
{
    // The qualification selects the free function; the plain name would find this member instead.
    return JuceVelmaraLib::ValidateSaveRequest(id, IsSoundDesignMode());
}

std::string IPresetManager::GetUserPresetsFolder()
{
    return mBrowser ? mBrowser->GetPresetsFolder() : GetPresetsRootFolder();
}

std::string IPresetManager::InstrumentFolder(int instrument)
{
    // A working folder takes precedence over the browser's folder. If the instrument has no folder
    // name, the path stays at the root.
    const std::string root = mWorkingFolder.empty() ? GetUserPresetsFolder() : mWorkingFolder;
    return (fs::path(root) / InstrumentRegistry::GetPresetFolderNameOrEmpty(instrument)).generic_string();
}

bool IPresetManager::PresetFileExists(const PresetDataId& id)
{
    return Exists(GetPresetFilePath(id, InstrumentFolder(id.instrument), id.isFactory));
}

// Gives nothing without a browser, for an identity the browser has no file for, and when the file
// cannot be read.
std::optional<PresetData> IPresetManager::LoadPresetDataForId(const PresetDataId& id)
{
    if (!mBrowser)
        return std::nullopt;
    const std::string path = mBrowser->GetFilePath(id);
    PresetData data;
    if (path.empty() ||
        !PresetData::ReadPresetFile(path, data, PresetData::kCheckAgainstFileSystem | PresetData::kUpdate))
        return std::nullopt;
    return data;
}

void IPresetManager::RefreshInstrumentVersions(PresetData& data)
{
    RequireWrapper().UpdateInstrumentVersions(data);
}

bool IPresetManager::SavePreset(const PresetData& target, int part, bool makeCurrent)
{
    IPresetParamWrapper& wrapper = RequireWrapper();
    // Has to come before GetPresetData, so that the wrapper can get ready for being read.
    wrapper.BeforeRead();
    PresetData data = wrapper.GetPresetData(part);
    data.id = target.id;
    // The browser sees the data with the target's identity, but still with the wrapper's parts and
    // with the artist.
    if (mBrowser)
        mBrowser->OnBeforeSave(data);
    if (!IsSoundDesignMode())
        data.id.artist.clear();
    data.parts = target.parts;
    data.partParts = target.partParts;
    const std::optional<std::string> path = SavePresetFileAndUpdatePresetList(data, part, false, makeCurrent);
    if (!path)
        return false;
    if (makeCurrent) {
        const PresetDataId& current = mCurrent.id;
        // Decided before SetCurrentPreset overwrites mCurrent. Saving again under the same name,
        // bank and instrument does not count as a replacement, so the two hooks around the switch
        // are left out.
        const bool samePreset = data.id.name == current.name && data.id.bank == current.bank &&
                                data.id.instrument == current.instrument;
        if (!samePreset)
            OnBeforeCurrentPresetReplaced(0);
        SetCurrentPreset(data, *path, part);
        if (!samePreset)
            OnAfterCurrentPresetReplaced();
    }
    return true;
}

std::optional<std::string> IPresetManager::SavePresetFileAndUpdatePresetList(const PresetData& data, int part,
                                                                             bool skipPreparation,
                                                                             bool makeCurrent)
{
    // Both flags are taken and cleared at once, so a save that fails further down cannot pass them
    // on to the next one.
    const bool batch = std::exchange(mBatch, false);
    const bool shownByInfoView = std::exchange(mSavingFromInfoView, false);
    // The conversions and version stamps go into a copy; the caller's data stays as it was.
    PresetData copy = data;
    copy.id.isFactory = IsSoundDesignMode();
    ConvertSoundBaySlotToPluginSingle(copy, part, false);
    PresetInstruments::UpdateVariationFromParameter(copy);
    PresetInstruments::UpdateSlotInstruments(copy);
    // Stamping asks for a parameter wrapper. An import skips it, so its presets are written with
    // the versions they came with.
    if (!skipPreparation)
        RefreshInstrumentVersions(copy);

    fs::path path;
    if (copy.id.playlistPreset != 0) {
        // The playlist's current entry names the file; without a browser there is none.
        path = mBrowser ? CurrentPlaylistPath(*mBrowser) : "";
        if (path.empty())
            LOG_LOCATED(::ELogLevel::error, kCategory, "can not save a preset with an empty path");
    } else if (HasSafeNames(copy.id)) {
        path = GetPresetFilePath(copy.id, InstrumentFolder(copy.id.instrument), copy.id.isFactory);
    }
    // An empty path stands for a refused name or a missing playlist entry; both end in this one
    // failure.
    if (path.empty() || !WriteNamedPreset(path, copy)) {
        LOG_LOCATED(::ELogLevel::error, kCategory, "could not save to file ", copy.id.ToString());
        return std::nullopt;
    }
    const std::string written = path.generic_string();
    if (mBrowser) {
        // The database entry is recorded for every successful save when there is a browser. A
        // batch or a save from the info view leaves out just the refresh of the lists and the
        // view.
        mBrowser->RecordSavedPreset(copy.id, written);
        if (!batch && !shownByInfoView) {
            mBrowser->RefreshPresetLists(false);
            mBrowser->UpdateBrowser(true, makeCurrent);
        }
    }
    return written;
}

bool IPresetManager::IsBankTaken(const std::string& bank, int instrument)
{
    if (mBrowser && mBrowser->IsBankNameTaken(bank))
        return true;
    // Without a browser that knows, the disk decides: a bank folder or a pack image of that name.
    return ImportNames::IsBankOnDisk(fs::path(InstrumentFolder(instrument)) / "User", GetPackImagesFolder(),
                                     bank);
}

// A yes from the browser is enough, while a no still leaves the file on disk to be checked. The
// path is built for a user preset, whatever id.isFactory says.
bool IPresetManager::IsPresetTaken(const PresetDataId& id)
{
    if (mBrowser && mBrowser->Exists(id, true))
        return true;
    return Exists(GetPresetFilePath(id, InstrumentFolder(id.instrument), false));
}

// Puts the whole list into one bank, named after the first preset's bank, and returns the presets
// that were written, under their final names. A preset that fails is logged and left out while the
// others go on.
std::vector<PresetData> IPresetManager::AddPresetsToDataBase(std::vector<PresetData> presets)
{
    if (presets.empty())
        return presets;
    std::string bank = presets.front().id.bank;
    const int instrument = presets.front().id.instrument;
    const bool browserKnowsBank =
        mBrowser && std::any_of(presets.begin(), presets.end(), [this](const PresetData& preset) {
            return mBrowser->Exists(preset.id, false);
        });
    if (browserKnowsBank || IsBankTaken(bank, instrument)) {
        bank = ImportNames::UniqueBankName(
            bank, [&](const std::string& candidate) { return IsBankTaken(candidate, instrument); },
            kMaxBankNameLength);
    }
    // The waiting image is installed under the final bank name, so this has to follow the search
    // for a free one.
    ImportNames::InstallImportedBankImage(GetPackImagesFolder(), bank);

    std::vector<PresetData> saved;
    for (PresetData& preset : presets) {
        // The bank is set before the name search because the lookup below copies the identity and
        // asks about that bank.
        preset.id.bank = bank;
        preset.id.isFactory = false;
        // Each preset is saved before the next name is chosen. Of two presets named "Lead", the
        // second finds the first one's file and becomes "Lead_1".
        preset.id.name = ImportNames::UniquePresetName(preset.id.name, [&](const std::string& candidate) {
            PresetDataId id = preset.id;
            id.name = candidate;
            return IsPresetTaken(id);
        });
        // Set inside the loop because each save clears it; set once before the loop, it would
        // cover the first preset only.
        mBatch = true;
        if (SavePresetFileAndUpdatePresetList(preset, 0, true, false))
            saved.push_back(preset);
        else
            LOG_LOCATED(::ELogLevel::error, kCategory, "Import : could not save to file ",
                        preset.id.ToString());
    }
    mBatch = false;
    if (mBrowser)
        mBrowser->RefreshPresetLists(true);
    return saved;
}

// Builds a path below the temporary folder from the names in order: "Bank" and "Lead" give
// tmp/Bank/Lead. outPath is left alone if a name is refused, but it is already set when the write
// itself fails.
bool IPresetManager::WriteTemporary(std::string& outPath, const std::vector<std::string>& names,
                                    const PresetData& data)
{
    fs::path path = fs::path(GetUserPresetsFolder()) / kTemporaryFolderName;
    for (const std::string& name : names) {
        // Checked before appending, since an absolute name would replace the whole path and ".."
        // would lead out of the temporary folder.
        if (!ImportNames::IsUsableAsFileName(name)) {
            LOG_LOCATED(::ELogLevel::error, kCategory,
                        "a preset's name and bank cannot be used as file names : ", data.id.ToString());
            return false;
        }
        path /= name;
    }
    outPath = path.generic_string();
    return PresetData::WritePresetFile(path, data);
}

bool IPresetManager::SaveCurrentPresetToTemporaryFile(std::string& outPath)
{
    if (!mWrapper) {
        LOG_ERROR("gui", "[SaveCurrentPresetToTemporaryFile] no parameter wrapper to read the sound from");
        return false;
    }
    const PresetData data = mWrapper->GetPresetData(0);
    // The bank is not part of this path, so presets with the same name from different banks share
    // one temporary file.
    return WriteTemporary(outPath, {data.id.name}, data);
}

bool IPresetManager::SavePartAsSinglePreset(std::string& outPath, int part)
{
    PresetData data = RequireWrapper().GetPresetData(part);
    ConvertSoundBaySlotToPluginSingle(data, part, false);
    return WriteTemporary(outPath, {data.id.name}, data);
}

bool IPresetManager::SavePresetDataToFile(std::string& outPath, const PresetData& data)
{
    return WriteTemporary(outPath, {data.id.bank, data.id.name}, data);
}

bool IPresetManager::ExtractPartFromPresetFile(std::string& outPath, int part, const std::string& source,
                                               bool keepIdentity)
{
    PresetData data;
    if (!PresetData::ReadPresetFile(source, data, PresetData::kCheckAgainstFileSystem | PresetData::kUpdate))
        return false;
    // The file's path is built from the identity as the conversion leaves it, so the conversion
    // has to come first.
    ConvertSoundBaySlotToPluginSingle(data, part, keepIdentity);
    return WriteTemporary(outPath, {data.id.bank, data.id.name}, data);
}

DeveloperModes ReadDeveloperModeFiles()
{
    DeveloperModes modes;
    const auto folder = Platform::FindFolder(Platform::Folder::UserData);
    if (!folder)
        return modes;
    modes.validatorMode = Exists(fs::path(*folder) / "validatormode.txt");
    std::ifstream soundDesign(fs::path(*folder) / "sounddesignmode.txt", std::ios::binary);
    if (soundDesign) {
        modes.soundDesignMode = true;
        // Only a leading '0' switches the flag off. An empty file gives end-of-file here, which is
        // not '0', so the flag is on.
        modes.soundDesignFileFlag = soundDesign.get() != '0';
        // Sound design mode wins over validator mode, so this has to follow the check for the
        // validator file.
        modes.validatorMode = false;
    }
    return modes;
}

}  // namespace Velmara::JuceVelmaraLib
