// The preset toolbar's developer windows opened through its settings menu on the window's page: the
// sound-design manager (in the sound-design mode) and the tutorial editor (with its developer
// marker), each sized from the main display, one at a time, gone when its close button is pressed.
#include "gallery/src/GalleryPresetLibrary.h"
#include "gallery/src/testing/GalleryTestSupport.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"
#include "jucevelmaralib/src/PresetWidgets/testing/MenuTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorWindow.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerWindow.h"

#include "basictools/platform/KnownFolders.h"
#include "basictools/testing/TestEnvironment.h"

#include <filesystem>
#include <fstream>

namespace Velmara::Gallery::Testing {
namespace {

namespace Menus = JuceVelmaraLib::Testing;
using JuceVelmaraLib::BrowserToolbarPreset;

// The bounds of the table of the developer windows, for the main display's user area.
juce::Rectangle<int> Expected(bool soundDesign)
{
    const juce::Rectangle<int> area =
        juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userArea;
    const int w = area.getWidth();
    const int h = area.getHeight();
    return soundDesign ? juce::Rectangle<int>(w / 2 - 3 * w / 16, h / 2 - 7 * h / 16, 3 * w / 8, 7 * h / 8)
                       : juce::Rectangle<int>(w / 2 - 6 * w / 16, h / 2 - 7 * h / 16, 6 * w / 8, 4 * h / 5);
}

class GalleryDeveloperWindowsTest : public GalleryTest {
protected:
    // The page's timers go before the clock they were made on.
    ~GalleryDeveloperWindowsTest() override { mView.reset(); }

    BrowserToolbarPreset& OpenToolbar()
    {
        GalleryView& view = OpenShipped();
        ShowPageTitled(view, "Preset toolbar");
        return dynamic_cast<BrowserToolbarPreset&>(PageComponent("Preset Toolbar"));
    }
    void ChooseFromSettings(const std::string& entry)
    {
        mMenus.Choose({entry});
        Click(PageComponent("Toolbar_Settings_Button"));
    }
    // The marker of a developer mode in the user data folder.
    static void EnableDeveloperMode(const std::string& name)
    {
        const std::filesystem::path folder = *Platform::FindFolder(Platform::Folder::UserData);
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (name + "mode.txt")) << "on";
    }

    Velmara::Testing::IsolatedHome mHome;
    JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock mClock;
    Menus::MenuChooser mMenus;
};

TEST_F(GalleryDeveloperWindowsTest, TheSoundDesignWindowOpensFromTheMenuAndASecondReplacesIt)
{
    BrowserToolbarPreset& toolbar = OpenToolbar();
    mView->GetPresetLibrary().GetPresetManager().SetSoundDesignMode(true);
    ChooseFromSettings("Open Sound Design Window ");
    auto* window = toolbar.GetSoundDesignWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getName(), "Sound Design Manager");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getBounds(), Expected(true));

    ChooseFromSettings("Open Sound Design Window ");
    ASSERT_NE(toolbar.GetSoundDesignWindow(), nullptr);
    EXPECT_EQ(juce::Desktop::getInstance().getNumComponents(), 2) << "the gallery and one window";
    toolbar.GetSoundDesignWindow()->closeButtonPressed();
    EXPECT_EQ(toolbar.GetSoundDesignWindow(), nullptr);
}

TEST_F(GalleryDeveloperWindowsTest, TheTutorialEditorOpensOnceOverThePageAndClosesWithItsButton)
{
    EnableDeveloperMode("tutoeditor");
    BrowserToolbarPreset& toolbar = OpenToolbar();
    ChooseFromSettings("Open Tuto Editor Window ");
    auto* editor = toolbar.GetTutorialEditorWindow();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->getName(), "Tutorial Editor");
    EXPECT_EQ(editor->getBounds(), Expected(false));

    ChooseFromSettings("Open Tuto Editor Window ");
    EXPECT_EQ(toolbar.GetTutorialEditorWindow(), editor) << "one editor";
    editor->closeButtonPressed();
    EXPECT_EQ(toolbar.GetTutorialEditorWindow(), nullptr);
    EXPECT_TRUE(Errors().empty()) << ::testing::PrintToString(Errors());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
