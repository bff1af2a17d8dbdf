/*
 * Connects the controller to the free functions that export a pack, its comments, its artists and
 * the spelling warnings as text, and that import comments. The members supply the presets or
 * messages, a target path and a ControllerStatus; the free functions do the rest. Target paths
 * come from ExportFile, which looks up the export folder anew each time. GetAllPresets, used by
 * the designer filter and the recommendation run, joins the lists of the packs.
 */
#include "jucevelmaralib/src/sounddesign/ControllerStatus.h"
#include "jucevelmaralib/src/sounddesign/PackBrowser.h"
#include "jucevelmaralib/src/sounddesign/PackTextExports.h"
#include "jucevelmaralib/src/sounddesign/Products.h"

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

std::filesystem::path SoundDesignerModeController::ExportFile(const std::string& name)
{
    const std::string folder = RefreshExportFolder();
    // An empty path stands for "no folder"; joining the bare name instead would point into the
    // working directory.
    return folder.empty() ? std::filesystem::path() : std::filesystem::path(folder) / name;
}

void SoundDesignerModeController::ExportPackToCsv()
{
    ControllerStatus status(*this);
    const auto presets = GetPackPresets();
    const auto readable = [this](const PresetDataId& id) {
        PresetData preset;
        // The preset is read in full and then discarded, as only the success of the read matters.
        return ReadPresetFromPath(GetPresetPath(id), preset);
    };
    SoundDesignManager::ExportPackCsv(presets, mSelectedPack, ExportFile(mSelectedPack + ".csv"), readable,
                                      status);
}

void SoundDesignerModeController::ExportComments()
{
    ControllerStatus status(*this);
    const auto presets = GetPackPresets();
    SoundDesignManager::ExportComments(presets, ExportFile(mSelectedPack + "_COMMENTS.csv"), status);
}

void SoundDesignerModeController::ExportArtists()
{
    ControllerStatus status(*this);
    const auto presets = GetPackPresets();
    SoundDesignManager::ExportArtists(presets, ExportFile(mSelectedPack + "_ARTISTS.csv"), status);
}

void SoundDesignerModeController::ExportSpellIssues()
{
    ControllerStatus status(*this);
    std::vector<std::string> messages;
    // find is used because operator[] would insert an empty spelling entry into the warnings.
    if (const auto found = mWarnings.issues.find(IssueCode::kSpelling); found != mWarnings.issues.end())
        for (const auto& issue : found->second)
            messages.push_back(issue.message);
    // Takes its messages from the warnings already collected, not from the pack, and uses one
    // fixed file name, whichever pack is selected.
    SoundDesignManager::ExportSpellIssues(messages, ExportFile("preset_spell_issues.txt"), status);
}

void SoundDesignerModeController::ImportComments()
{
    ControllerStatus status(*this);
    SoundDesignManager::ImportComments(mImportFile, GetPresetsFolder(), status);
}

std::vector<PresetDataId> SoundDesignerModeController::GetAllPresets()
{
    SetMessage("Getting all presets... ", MessageKind::Warning);
    const std::optional<int> product = mProductId == kPresetHostProduct ? std::nullopt
                                                                        : std::optional<int>(mProductId);
    std::vector<PresetDataId> presets;
    for (const auto& pack : GetPackNames()) {
        const auto packPresets = PackBrowser().GetPackPresets(pack, product);
        // Lists are joined without removing duplicates, so a preset returned for two packs appears
        // twice.
        presets.insert(presets.end(), packPresets.begin(), packPresets.end());
    }
    return presets;
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
