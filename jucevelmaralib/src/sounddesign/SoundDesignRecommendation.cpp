/*
 * Walks the chosen presets, builds one report line for each, and writes the report and a
 * placeholder dataset into the "recommendation" folder. It reads no preset content and writes no
 * file per preset. The outcome follows from the report: any line makes the result false. The file
 * also stores the export folder preference that RefreshExportFolder reads back.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include "basictools/files/AtomicFile.h"
#include "jucevelmaralib/src/Preset/ImportedFiles.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetSlotConversions.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

// Must stay equal to the key that RefreshExportFolder uses, or a path set here would not be found
// there.
constexpr const char* kExportFolderPreference = "SoundDesign_export_folder_path";

std::string ReportLine(const PresetDataId& id)
{
    const std::string factoryBank = InstrumentRegistry::GetFactoryBankName(id.instrument).value_or("");
    // The bank name stands in for the root folder, so the reported path is relative, and it uses
    // forward slashes on every platform.
    const std::string path = PresetSlots::GetPresetFilePath(id, factoryBank, id.isFactory).generic_string();
    return id.bank + "/" + id.name + " - " + factoryBank + " - Path : " + path;
}

// Into the folder only: a missing folder, a name that would leave it or a failed write is skipped.
void WriteInto(const std::filesystem::path& folder, const std::string& name, const std::string& text)
{
    std::error_code error;
    // The folder is not created here. A path that can't be examined counts as missing, without an
    // exception.
    if (!std::filesystem::is_directory(folder, error))
        return;
    if (const auto file = ImportedFiles::SafePathInside(folder, name))
        WriteFileAtomicallyClearingStale(*file, text);
}

}  // namespace

bool SoundDesignerModeController::GenerateRecommendationData(const std::filesystem::path& folder,
                                                             bool allPacks, bool checkOnly, bool writeDataset,
                                                             bool forceFailure)
{
    std::vector<PresetDataId> presets;
    // Two cases leave the list empty: all packs for an effect product, and a single pack when the
    // result list is in use or nothing is selected.
    if (allPacks && !InstrumentRegistry::IsEffect(mProductId))
        presets = GetAllPresets();
    else if (!allPacks && !mUseResultList && !mSelectedPack.empty())
        presets = GetPackPresets();
    const std::string total = std::to_string(presets.size());
    std::vector<std::string> report;
    std::size_t done = 0;
    for (const PresetDataId& id : presets) {
        if (IsCancelRequested()) {
            SetProgress(1.0);
            SetMessage("Generation cancelled, done " + std::to_string(done) + "/" + total,
                       MessageKind::Warning);
            // Leaves only the loop: the lines gathered so far are still written to the report.
            break;
        }
        ++done;
        // Counted before the work, so the third of 12 presets shows 0.25 and the last one 1.0. An
        // empty list never gets here, so there is no division by zero.
        SetProgress(static_cast<double>(done) / static_cast<double>(presets.size()));
        SetMessage("Generating " + id.bank + "/" + id.name + " - " + std::to_string(done) + " / " + total,
                   MessageKind::Warning);
        report.push_back(ReportLine(id));
    }
    const std::filesystem::path recommendation = folder / "recommendation";
    if (writeDataset)
        WriteInto(recommendation, "dataset_mfcc.json", "null");
    if (!report.empty()) {
        std::string text;
        for (const std::string& line : report)
            text += line + "\n";
        // For a pack "Pads" the name is "Pads_CHECKED.txt" in check mode and "Pads_GENERATED.txt"
        // otherwise.
        WriteInto(recommendation, mSelectedPack + (checkOnly ? "_CHECKED" : "_GENERATED") + ".txt", text);
    }
    if (!checkOnly)
        SetMessage("Generated " + std::to_string(done) + " / " + total + " files", MessageKind::Success);
    else if (report.empty())
        SetMessage("OK", MessageKind::Success);
    else
        SetMessage("Failed to generate " + std::to_string(report.size()) + " files", MessageKind::Warning);
    // True needs an empty report and no forced failure, so a run that handled even one preset
    // answers false. ExportInApp forces the failure and gets false in every case.
    return report.empty() && !forceFailure;
}

void SoundDesignerModeController::SetExportFolder(const std::string& path)
{
    if (mPresetManager != nullptr)
        mPresetManager->SetPreference(kExportFolderPreference, path);
    // Shows the folder read back rather than the argument, so without a manager it names the
    // desktop fallback.
    SetMessage("New path : " + RefreshExportFolder(), MessageKind::Success);
    ShowTaskProgress();
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
