/*
 * Writes the chosen pack's description as one YAML file in the export folder. The whole text is
 * formatted in memory first and then written in a single atomic step, with progress and outcome
 * reported through the shared status.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include "basictools/files/AtomicFile.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/sounddesign/PackInfoYaml.h"

#include <filesystem>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

void SoundDesignerModeController::ExportPackToYaml()
{
    SetMessage("Exporting to .Yaml", MessageKind::Warning);
    const std::vector<PresetDataId> ids = GetPackPresets();
    if (mSelectedPack.empty())
        return;  // no pack: the message asks for one, no nameless file is written
    const std::filesystem::path path = RefreshExportFolder() + "/" + mSelectedPack + "_info.yml";
    // The guard avoids dividing by zero for a named pack without presets, which still gets its
    // file. With 5 presets each callback adds 0.05.
    const double step = ids.empty() ? 0.0 : 0.25 / static_cast<double>(ids.size());
    const std::string text = FormatPackInfoYaml(mSelectedPack, ids, CurrentProductId() == kPresetHostProduct,
                                                [&] { AddProgress(step); });
    SetProgress(1.0);
    if (WriteFileAtomicallyClearingStale(path, text))
        SetMessage("Successfully exported " + mSelectedPack + " to .YAML", MessageKind::Success);
    else
        SetMessage("Unable to write " + path.string(), MessageKind::Error);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
