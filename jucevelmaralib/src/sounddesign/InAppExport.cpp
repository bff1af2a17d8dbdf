/*
 * Exports presets into a dated folder as preset files, their samples and one bundle, then zips
 * that folder. ExportInApp guards RunInAppExport, which creates the folders and feeds the presets
 * one by one to InAppRun. Those that pass gather in mExported, from which the bundle is written
 * once the loop is done. A preset that can't be read or written is reported and skipped, while a
 * cancel or a missing sample ends the run. The presets add up to 0.5 of the progress and the
 * bundle 0.25; zipping sets 0.8 and Finish 1.
 */
#include "jucevelmaralib/src/sounddesign/InAppExport.h"

#include "jucevelmaralib/src/sounddesign/OperationStatus.h"
#include "jucevelmaralib/src/sounddesign/PackTextFiles.h"
#include "jucevelmaralib/src/sounddesign/Products.h"

#include "basictools/files/AtomicFile.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlots.h"
#include "ziptool/src/ZipFile.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {
namespace {

namespace fs = std::filesystem;

// Zips the files below the folder, named relative to it, into the archive; false when it fails.
bool WriteFolderArchive(const fs::path& folder, const fs::path& archive)
{
    zip::ZipFile zip;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::ifstream content(entry.path(), std::ios::binary);
        // Folders get no entry of their own, so empty ones are left out. generic_string gives the
        // forward slashes that zip names use.
        if (entry.is_regular_file() &&
            !zip.AddFile(fs::relative(entry.path(), folder).generic_string(), content))
            return false;
    }
    // The whole archive is built in memory, so it reaches the disk in a single atomic write.
    std::ostringstream bytes;
    bytes << zip;
    return WriteFileAtomicallyClearingStale(archive, bytes.str());
}

// One run: the dated folder, the presets that passed and the services.
class InAppRun {
public:
    // The services and the status are kept by reference and must outlive the run.
    InAppRun(fs::path folder, const InAppExportServices& services, IOperationStatus& status)
        : mFolder(std::move(folder)), mServices(services), mStatus(status)
    {}

    // False when the run must end (cancel or a missing travelling file).
    bool ExportPreset(const PresetDataId& id, double step)
    {
        if (mStatus.IsCancelRequested())
            return false;
        const fs::path file = mServices.presetFile(id);
        PresetData preset;
        if (!PresetData::ReadPresetFile(file, preset, 0)) {
            // True means "go on with the next preset", not that this one passed.
            mServices.addExportError(RelativePresetPath(id, ""), preset);
            return true;
        }
        // This must come before the copying, as the preset and sample folders are chosen from
        // preset.id.
        if (preset.id.instrument == kPresetHostProduct && preset.id.mode == 0)
            PresetSlots::ConvertSoundBaySlotToPluginSingle(preset, 1, false);
        // A preset left out here gets neither its samples copied nor a place in the bundle.
        if (!CopyPreset(file, preset, id))
            return true;
        mExported.push_back(preset);
        if (!CopyTravellingFiles(preset))
            return false;
        mStatus.AddProgress(step);
        return true;
    }

    void WriteBundleAndFinish(const std::string& pack)
    {
        const bool success = WriteBundle(pack);
        // A cancel made while the bundle was being written takes effect here. What is already in
        // the folder stays there.
        if (mStatus.IsCancelRequested())
            return Finish("...", IOperationStatus::kProgress);
        if (!mServices.generateRecommendationData(mFolder))
            return mStatus.SetMessage("Error - Recommendation generation failed", IOperationStatus::kError);
        WriteArchive(pack, success);
    }

private:
    // True when no preset failed so far and the bundle was written.
    bool WriteBundle(const std::string& pack)
    {
        // An earlier preset's error makes the final message an error, yet the bundle and the zip
        // are still written.
        const bool clean = !mServices.hasErrors();
        mStatus.SetMessage("Exporting to " + mServices.bundleExtension + "... (may take some time)",
                           IOperationStatus::kProgress);
        ExportResult result;
        // The extension is held without its dot, which is added here.
        Export(result, mFolder / (pack + "." + mServices.bundleExtension), mExported, mServices.filesToExport,
               mServices.bundleFolders);
        mStatus.AddProgress(0.25);
        return clean && result.success;
    }

    void WriteArchive(const std::string& pack, bool success)
    {
        mStatus.SetMessage("Compressing to zip... (may take some time)", IOperationStatus::kProgress);
        mStatus.SetProgress(0.8);
        fs::path archive = mFolder;
        // The archive call stands before success, so the zip is written even after an earlier
        // failure. Appending to the path puts it beside the folder, 20240305_09h07.zip next to
        // 20240305_09h07, so the walk over the folder does not meet it.
        success = WriteFolderArchive(mFolder, archive += ".zip") && success;
        if (mStatus.IsCancelRequested())
            return Finish("Cancelling...", IOperationStatus::kProgress);
        if (success)
            return Finish("Successfully exported " + pack + " to InApp", IOperationStatus::kSuccess);
        Finish("Error " + pack + " : Check _CONVERSION_INVALID.txt", IOperationStatus::kError);
    }

    static fs::path SlugFolder(const fs::path& parent, int product)
    {
        // For a product without a slug the result is the parent folder itself.
        const fs::path folder = parent / InstrumentRegistry::GetSlug(product).value_or("");
        fs::create_directories(folder);
        return folder;
    }

    // Copies the library file, or writes the preset downgraded when the file's archive is newer
    // than the one the program writes; an existing copy is kept. False when the preset is left out.
    bool CopyPreset(const fs::path& file, const PresetData& preset, const PresetDataId& id)
    {
        const int version = mServices.readClassVersion(file);
        const fs::path copy = SlugFolder(mFolder / "presets", preset.id.instrument) / file.filename();
        // An existing copy counts as passed, so the preset still goes into the bundle.
        if (fs::exists(copy))
            return true;
        // Versions 8 and 9 are written anew from the loaded preset; other files are copied as they
        // are. A failed copy_file throws, so this return is reached on success alone.
        if (version != 8 && version != 9)
            return fs::copy_file(file, copy), true;
        if (PresetData::WritePresetFile(copy, preset))
            return true;
        mServices.addExportError(RelativePresetPath(id, "") + " - write failed", preset);
        return false;
    }

    bool CopyTravellingFiles(const PresetData& preset)
    {
        std::vector<FileToExport> files;
        mServices.filesToExport(preset, files);
        for (const auto& file : files) {
            // A file whose stem names an instrument goes to that instrument's folder; a result of
            // 0 falls back to the preset's own.
            const int found = InstrumentRegistry::FindInstrument(file.target.stem().string());
            const fs::path folder =
                SlugFolder(mFolder / "samples", found != 0 ? found : preset.id.instrument);
            if (!fs::exists(file.source)) {
                Finish("Error ! The sample " + file.source.string() + " doesn't exist",
                       IOperationStatus::kError);
                return false;
            }
            // Presets may share a sample, and copy_file would throw on a target that exists.
            if (!fs::exists(folder / file.source.filename()))
                fs::copy_file(file.source, folder / file.source.filename());
        }
        return true;
    }

    void Finish(const std::string& message, int kind)
    {
        mStatus.SetProgress(1.0);
        mStatus.SetMessage(message, kind);
    }

    const fs::path mFolder;
    const InAppExportServices& mServices;
    IOperationStatus& mStatus;
    std::vector<PresetData> mExported;
};

void RunInAppExport(const std::vector<PresetDataId>& presets, const std::string& pack,
                    const fs::path& exportFolder, const std::tm& localTime,
                    const InAppExportServices& services, IOperationStatus& status)
{
    const fs::path packFolder = exportFolder / (pack + "_InApp");
    // create_directory makes one level only, so the export folder itself must exist already.
    fs::create_directory(packFolder);
    const fs::path dated = packFolder / InAppFolderName(localTime);
    fs::create_directories(dated);
    InAppRun run(dated, services, status);
    // Four presets add 0.125 each. With no presets the loop body, and so the division, does not
    // run.
    for (const auto& id : presets)
        if (!run.ExportPreset(id, 0.5 / static_cast<double>(presets.size())))
            return;
    run.WriteBundleAndFinish(pack);
}

}  // namespace

std::string InAppFolderName(const std::tm& localTime)
{
    char name[32];
    // tm counts years from 1900 and months from 0: year 124, month 2, day 5 at 9:07 gives
    // 20240305_09h07. Two runs within the same minute share a folder.
    std::snprintf(name, sizeof name, "%d%02d%02d_%02dh%02d", localTime.tm_year + 1900, localTime.tm_mon + 1,
                  localTime.tm_mday, localTime.tm_hour, localTime.tm_min);
    return name;
}

void ExportInApp(const std::vector<PresetDataId>& presets, const std::string& pack,
                 const fs::path& exportFolder, const std::tm& localTime, const InAppExportServices& services,
                 IOperationStatus& status)
{
    status.SetMessage("Exporting to In App", IOperationStatus::kProgress);
    try {
        // File system calls that throw, such as copy_file, end up in this handler and become an
        // error status. Other exceptions pass on to the caller.
        RunInAppExport(presets, pack, exportFolder, localTime, services, status);
    } catch (const fs::filesystem_error& failure) {
        status.SetProgress(1.0);
        status.SetMessage(std::string("Error - In App export failed: ") + failure.what(),
                          IOperationStatus::kError);
    }
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
