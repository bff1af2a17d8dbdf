/*
 * One table drives the whole page: the constructor turns its rows into buttons, the layout reads
 * each button's cell from it, and a click looks up the run's flags by the same index. A click
 * refreshes the export folder on the message thread first, then starts a task that works from its
 * own copies of the path and the flags.
 */
#include "jucevelmaralib/src/sounddesign/TabReco.h"

#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include <filesystem>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

// A generation button, its cell (thirds of the width, sixteenths of the height) and the flags of
// its run; "Generate Coords" starts a task that produces nothing yet.
struct RecoButton {
    const char* text;
    int column;
    int row;
    bool runs;
    bool allPacks;
    bool checkOnly;
    bool forceFailure;
};
constexpr RecoButton kRecoButtons[] = {
    {"Generate selected pack to .Wav", 0, 1, true, false, false, false},
    {"Generate all packs to .Wav", 1, 1, true, true, false, false},
    {"Verify all generated packs", 2, 1, true, true, true, false},
    {"Generate MFCC", 0, 3, true, true, true, true},
    {"Generate Coords", 2, 3, false, false, false, false},
};

}  // namespace

TabReco::TabReco(SoundDesignerModeController& controller)
    : ToolButtonPage(controller, "Reco Folder: ", "Reco path: ")
{
    // Buttons are added in table order because resized() and OnButton() use the button's index as
    // the row number in the table.
    for (const RecoButton& spec : kRecoButtons)
        AddButton(spec.text, true);
}

void TabReco::resized()
{
    const int width = getWidth();
    const int height = getHeight();
    LayoutFolderRow();
    // On a 900 by 640 page, column 2 and row 1 give x 600 and y 40, with a size of 300 by 40.
    for (size_t i = 0; i < ButtonCount(); ++i)
        Button(i).setBounds((kRecoButtons[i].column * width) / 3, (kRecoButtons[i].row * height) / 16,
                            width / 3, height / 16);
}

void TabReco::OnButton(size_t index)
{
    const RecoButton& spec = kRecoButtons[index];
    const std::string folder = mController.RefreshExportFolder();
    if (!spec.runs) {
        StartTask(mController, [] {});
        return;
    }
    // The char8_t string makes the path decode the folder as UTF-8; a plain char string would be
    // read in the platform's narrow encoding, which on Windows can garble accented names.
    const std::filesystem::path path(std::u8string(folder.begin(), folder.end()));
    StartTask(mController, [controller = &mController, path, spec] {
        controller->GenerateRecommendationData(path, spec.allPacks, spec.checkOnly, false, spec.forceFailure);
    });
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
