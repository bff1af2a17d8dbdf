/*
 * Gathers what the in-app export needs from the controller and hands it to the free ExportInApp
 * function. The pack's presets, the export folder and the local time are taken once, up front.
 * File lookup, error recording and dataset writing are passed as callbacks bound to this
 * controller, which must outlive the call.
 */
#include "jucevelmaralib/src/sounddesign/ControllerStatus.h"
#include "jucevelmaralib/src/sounddesign/InAppExport.h"

#include "jucevelmaralib/src/Preset/Guideline/NameAndFileChecks.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include <chrono>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

std::tm LocalTimeNow()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r fills the caller's struct, where localtime would return a buffer shared between
    // threads.
    localtime_r(&now, &local);
    return local;
}

}  // namespace

void SoundDesignerModeController::ExportInApp()
{
    ControllerStatus status(*this);
    status.SetMessage("Exporting to In App", IOperationStatus::kProgress);
    const auto presets = GetPackPresets();
    const std::string exportFolder = RefreshExportFolder();
    if (mSelectedPack.empty() || exportFolder.empty()) {
        // With no pack selected, GetPackPresets has already asked for one, so no second message
        // replaces it.
        if (!mSelectedPack.empty())
            status.SetMessage(kCannotOpenFile, IOperationStatus::kError);
        return;
    }
    InAppExportServices services;
    services.presetFile = [this](const PresetDataId& id) { return std::filesystem::path(GetPresetPath(id)); };
    services.readClassVersion = [this](const std::filesystem::path& file) {
        return ReadArchiveClassVersion(mErrors, file);
    };
    services.addExportError = [this](const std::string& message, const PresetData& preset) {
        mErrors.AddIssue(IssueCode::kUnreadable, message, preset);
    };
    // Reads the same mErrors that addExportError fills. It isn't cleared here, so issues recorded
    // before the export count as well.
    services.hasErrors = [this] { return !mErrors.IsEmpty(); };
    services.filesToExport = [this](const PresetData& preset, std::vector<FileToExport>& files) {
        if (mPresetManager != nullptr)
            mPresetManager->CollectExportFiles(preset, files, 1);
    };
    services.bundleExtension = mBundleExtension;
    // The pack's presets, no check mode, the dataset written, the failure flag set: the run writes
    // the dataset and answers false.
    services.generateRecommendationData = [this](const std::filesystem::path& folder) {
        return GenerateRecommendationData(folder, false, false, true, true);
    };
    // The qualified name is needed: unqualified, it would find this member function.
    SoundDesignManager::ExportInApp(presets, mSelectedPack, exportFolder, LocalTimeNow(), services, status);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
