// "Save current state as preloaded preset" of the tutorial editor, clicked with the X server's
// pointer: the page's sound goes into the gallery's own presets folder and becomes the step's
// preload preset, the user's data folder gets nothing; a save that fails says why under the
// button.
#include "gallery/src/GalleryTutoEditor.h"
#include "gallery/src/testing/GalleryRealClicks.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorController.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorToolbar.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorWindow.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoStepEditor.h"
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"

#include "basictools/platform/KnownFolders.h"
#include "basictools/testing/TestEnvironment.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

namespace fs = std::filesystem;
using JuceVelmaraLib::TutoEditor::TutoEditorToolbar;
using JuceVelmaraLib::TutoEditor::TutoEditorWindow;
using JuceVelmaraLib::TutoEditor::TutoStepEditor;

class GalleryTutorialPresetTest : public GalleryTest {
protected:
    // The window goes while the pointer's connection still holds the display's atoms.
    ~GalleryTutorialPresetTest() override { mView.reset(); }

    void SetUp() override { ASSERT_TRUE(mReal.Available()) << "needs a display"; }
    void TearDown() override { JuceVelmaraLib::SetMenuPresenter(nullptr); }

    // The editor opened over its page and the gallery's tour loaded into it, its first step current.
    void OpenEditorOnTheTour()
    {
        ShowPageTitled(*mView, "Tutorial editor");
        ASSERT_TRUE(mReal.Click(PageComponent("Open Tutorial Editor")));
        ASSERT_NE(Editor().GetWindow(), nullptr);
        Window().setBounds(0, 0, 1200, 900);
        const std::vector<std::string> names = Controller().GetTutoAction()->GetTutoNames();
        ASSERT_FALSE(names.empty());
        ASSERT_EQ(names.front(), "01_Gallery_Tour");
        JuceVelmaraLib::SetMenuPresenter(
            [](juce::PopupMenu&, const juce::PopupMenu::Options&) { return TutoEditorToolbar::kFirstLoad; });
        ASSERT_TRUE(ClickInEditor(Window().GetContent().GetToolbar().GetMenuButton()));
        JuceVelmaraLib::SetMenuPresenter(nullptr);
        ASSERT_TRUE(Controller().IsLoaded()) << Controller().GetLastError();
        ASSERT_EQ(Controller().GetCurrentStepPosition(), std::optional<std::size_t>(0));
    }
    GalleryTutoEditor& Editor() { return dynamic_cast<GalleryTutoEditor&>(PageComponent("Tuto Editor")); }
    TutoEditorWindow& Window() { return *Editor().GetWindow(); }
    TutoStepEditor& StepEditor() { return Window().GetContent().GetStepEditor(); }
    JuceVelmaraLib::TutoEditor::TutoEditorController& Controller() { return Window().GetController(); }
    // The editor's window comes to the front first: the page's window may lie over it.
    ::testing::AssertionResult ClickInEditor(juce::Component& component)
    {
        Window().toFront(false);
        return mReal.Click(component);
    }
    // The presets folder of the gallery's own presets.
    fs::path GalleryPresets()
    {
        JuceVelmaraLib::IPresetManager* presets = mView->GetPage()->GetBuilder().GetPresetManager();
        return presets != nullptr ? fs::path(presets->GetUserPresetsFolder()) : fs::path();
    }
    // Every "Tutorials" folder below the user's data folder.
    static std::vector<fs::path> TutorialPresetFoldersOfTheUser()
    {
        std::vector<fs::path> found;
        const fs::path data = *Platform::FindFolder(Platform::Folder::UserData);
        if (fs::exists(data))
            for (const auto& entry : fs::recursive_directory_iterator(data))
                if (entry.is_directory() && entry.path().filename() == "Tutorials")
                    found.push_back(entry.path());
        return found;
    }

    Velmara::Testing::IsolatedHome mHome;
    GalleryRealClicks mReal;
};

TEST_F(GalleryTutorialPresetTest, AFailedSaveIsShownUnderTheButton)
{
    OpenShipped();
    ASSERT_NO_FATAL_FAILURE(OpenEditorOnTheTour());
    // A file stands where the tutorials' presets folder would be made.
    const fs::path folder = GalleryPresets() / "Gallery Synth" / "Tutorials";
    fs::create_directories(folder.parent_path());
    std::ofstream(folder) << "in the way";
    TutoStepEditor& step = StepEditor();
    EXPECT_EQ(step.GetSavePresetError().getText(), "");
    ASSERT_TRUE(ClickInEditor(step.GetSavePresetButton()));
    EXPECT_EQ(step.GetSavePresetError().getText().toStdString(),
              "Could not save the preset into " + folder.generic_string() + ": Not a directory");
    EXPECT_TRUE(step.GetSavePresetError().isShowing());
    EXPECT_EQ(Controller().GetCurrentStep()->preset, "") << "the step keeps no preset";
    const char* shots = std::getenv("TESSARO_GALLERY_SCREENSHOTS");
    if (shots != nullptr && *shots != '\0')
        SavePng(Window().createComponentSnapshot(Window().getLocalBounds()),
                fs::path(shots) / "TutorialEditorPresetError.png");

    fs::remove(folder);
    ASSERT_TRUE(ClickInEditor(step.GetSavePresetButton()));
    EXPECT_EQ(step.GetSavePresetError().getText(), "") << "gone with the next save that works";
}

TEST_F(GalleryTutorialPresetTest, ThePresetGoesIntoTheGallerysPresetsAndBecomesTheStepsPreset)
{
    OpenShipped();
    ASSERT_NO_FATAL_FAILURE(OpenEditorOnTheTour());
    TutoStepEditor& step = StepEditor();
    ASSERT_TRUE(ClickInEditor(step.GetSavePresetButton()));
    EXPECT_EQ(step.GetSavePresetError().getText(), "") << Controller().GetLastError();

    const std::string relative = "/Gallery Synth/Tutorials/01_Gallery_Tour_Step1";
    EXPECT_EQ(Controller().GetCurrentStep()->preset, relative);
    EXPECT_EQ(step.GetPresetLabel().getText().toStdString(), "Preload preset: " + relative);
    EXPECT_TRUE(fs::is_regular_file(GalleryPresets().string() + relative)) << GalleryPresets();
    EXPECT_EQ(TutorialPresetFoldersOfTheUser(), std::vector<fs::path>{}) << "nothing in the user's presets";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
