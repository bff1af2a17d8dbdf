#pragma once

#include "jucevelmaralib/src/Preset/PresetBundle.h"

#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The in-app export of a pack: into {export folder}/{pack}_InApp/{YYYYMMDD_hhHmm}/ go a copy of
// each preset file ("presets/{slug}/"), the files that travel with it ("samples/{slug}/") and a
// bundle of the whole pack ("{pack}.{bundle extension}"); the recommendation data step follows.
// Preset files newer than the written archive version are copied downgraded (rewritten into the
// export folder); the library's own files are never changed.
namespace Velmara::JuceVelmaraLib::SoundDesignManager {

class IOperationStatus;

// What the export asks of the controller.
struct InAppExportServices {
    // The preset's file in the library.
    std::function<std::filesystem::path(const PresetDataId&)> presetFile;
    // The archive class version written in the file (header problems go to the error set).
    std::function<int(const std::filesystem::path&)> readClassVersion;
    // Records a preset that could not be exported in the error set (code 43).
    std::function<void(const std::string& message, const PresetData&)> addExportError;
    // Whether the error set holds any issue.
    std::function<bool()> hasErrors;
    // The files that travel with a preset.
    ExportCallback filesToExport;
    std::string bundleExtension;  // without the dot
    BundleFolders bundleFolders = DefaultBundleFolders();
    // The recommendation data step over the dated folder; false when it failed.
    std::function<bool(const std::filesystem::path&)> generateRecommendationData;
};

// "20240305_09h07" for 5 March 2024 at 09:07.
std::string InAppFolderName(const std::tm& localTime);

// Exports the presets (in pack order) under the export folder, which must exist. Unreadable or
// unwritable presets are recorded and left out; a missing travelling file ends the run with an
// error; a cancel before a preset ends it quietly, after the bundle with "...". File-system
// failures end it with an error message.
void ExportInApp(const std::vector<PresetDataId>& presets, const std::string& pack,
                 const std::filesystem::path& exportFolder, const std::tm& localTime,
                 const InAppExportServices& services, IOperationStatus& status);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
