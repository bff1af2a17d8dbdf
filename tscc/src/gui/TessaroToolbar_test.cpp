/*
 * Drives the toolbar's settings menu without showing a popup or starting a PDF viewer. The tests
 * build a small GUI from XML, pass menu ids straight to HandleSettingsMenuResult and read the
 * outcome from a recording host, a recording launcher, the prompts and the log. Menu contents are
 * checked by calling BuildSettingsMenu and walking the result; a single test goes through a click,
 * with a presenter that answers in the user's place. Each test calls Build before it touches
 * mToolbar, and attaches a controller afterwards if it needs one. The marker-file tests create
 * files in the user data folder and compare the menu before and after.
 */
#include "tscc/src/gui/TessaroToolbar.h"

#include "basictools/platform/KnownFolders.h"
#include "jucevelmaralib/src/SmartComponent/LinkLauncher.h"
#include "jucevelmaralib/src/SmartComponent/SyntheticMouseEvent.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorLauncher.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorWindow.h"
#include "jucevelmaralib/src/UIBuilder/DebugWindow.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/graphics/testing/ScopedMenuPresenter.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "localization/src/RuntimeTextTranslation.h"
#include "tscc/src/gui/TessaroPresetManager.h"
#include "tscc/src/gui/testing/ViewTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::DeclarativeUI::SignalConnector;

// Stands in for the main view. Size requests are kept in order, so a test can check the index
// computed from an id as well as the sequence; rebuilds are only counted and nothing is rebuilt.
class RecordingToolbarHost : public ITessaroToolbarHost {
public:
    void SetSizeIndex(unsigned index) override { sizes.push_back(index); }
    void RequestGuiRebuild() override { ++rebuilds; }
    std::vector<unsigned> sizes;
    int rebuilds = 0;
};

class RecordingLauncher : public JuceVelmaraLib::DeclarativeUI::ILinkLauncher {
public:
    // Installs itself for its own lifetime, so a local launcher catches the links opened until the
    // end of its scope; the destructor takes the pointer back before it would dangle.
    RecordingLauncher() { JuceVelmaraLib::DeclarativeUI::SetLinkLauncher(this); }
    ~RecordingLauncher() override { JuceVelmaraLib::DeclarativeUI::SetLinkLauncher(nullptr); }
    bool OpenLink(const std::string& url) override
    {
        opened.push_back(url);
        return starts;
    }
    std::vector<std::string> opened;
    // The answer OpenLink gives. Set to false it plays a program that cannot be started, while the
    // link is still recorded.
    bool starts = true;
};

// The ids of a menu and its submenus with their ticks.
void CollectItems(const juce::PopupMenu& menu, std::map<int, bool>& items)
{
    // An entry that holds a submenu is not recorded itself; only its contents are. The map is
    // flat, so ids must be unique across all submenus: a repeated id would overwrite the earlier
    // tick.
    for (juce::PopupMenu::MenuItemIterator it(menu); it.next();) {
        const juce::PopupMenu::Item& item = it.getItem();
        if (item.subMenu)
            CollectItems(*item.subMenu, items);
        else
            items[item.itemID] = item.isTicked;
    }
}

class TessaroToolbarTest : public Testing::ViewTest {
protected:
    ~TessaroToolbarTest() override
    {
        // The GUI goes first, while mHost, mPresetManager and the inherited controller still
        // exist. Left to the members' reverse order, mHost would be destroyed before the builder
        // and mPresetManager before mRoot.
        mBuilder.reset();
        mRoot.reset();
    }

    void Build()
    {
        // The button type has to be known to the factory before the XML is read, as the settings
        // button is made from the "button" element.
        JuceVelmaraLib::RegisterButtonsComponents(mBuilder->GetFactory());
        // Two resolutions give exactly the size ids 201 and 202. The toolbar height of 40 and the
        // popup item height of 20 are the numbers behind the ratio of 0.5 that the click test
        // relies on.
        ASSERT_TRUE(mBuilder->BuildUI(Write("gui.xml", R"(<resolutions>
            <res name="50%" w="400" h="300"/><res name="100%" w="800" h="600"/></resolutions>
            <components w="800" h="600">
              <tessaro-toolbar title="Tessaro Toolbar" x="0" y="0" w="PW" h="40" popup-item-height="20">
                <button title="Toolbar_Settings_Button" x="0" y="0" w="30" h="30"/>
              </tessaro-toolbar>
            </components>)")));
        mToolbar = dynamic_cast<TessaroToolbar*>(mBuilder->FindComponent("Tessaro Toolbar"));
        ASSERT_NE(mToolbar, nullptr);
        mToolbar->SetHost(&mHost);
        // Makes the first step the current one, so 201 is the size entry expected to be ticked.
        mBuilder->SetResolution("50%");
    }

    std::unique_ptr<JuceVelmaraLib::DeclarativeUI::SmartComponent> mRoot =
        std::make_unique<JuceVelmaraLib::DeclarativeUI::SmartComponent>("root");
    TessaroPresetManager mPresetManager;
    // The builder is handed raw pointers to mRoot and mPresetManager, which therefore have to be
    // declared, and so constructed, before it.
    std::unique_ptr<TessaroUIBuilder> mBuilder = std::make_unique<TessaroUIBuilder>(
        mRoot.get(), &mPresetManager, JuceVelmaraLib::BasicMidiAssignmentManager::GetInstance());
    TessaroToolbar* mToolbar = nullptr;
    RecordingToolbarHost mHost;
};

TEST_F(TessaroToolbarTest, WithoutAControllerNoChoiceIsHandled)
{
    ::Velmara::Testing::LogCapture internal{"internal"};
    Build();
    // 201 would be a valid size here, so the false result comes from the missing controller alone.
    // The host has to stay untouched.
    EXPECT_FALSE(mToolbar->HandleSettingsMenuResult(TessaroToolbar::kFirstSize));
    EXPECT_TRUE(mHost.sizes.empty());
    EXPECT_EQ(internal.LinesWith("Missing controller. Cannot process Menu.").size(), 1u);
}

TEST_F(TessaroToolbarTest, TheMenuTicksTheCurrentSizeLanguageAndUpdateSetting)
{
    Build();
    CreateController();
    mToolbar->SetController(mController.get());
    // Loaded explicitly, because the language tick depends on the translation singleton and not on
    // the fixture.
    ASSERT_TRUE(RuntimeTextTranslation::GetInstance()->LoadLanguage("en"));
    USBParameterSet& parameters = mController->Parameters();
    // With the updates parameter at 0 the tick belongs to "Off", id 502, and not to "On", id 501.
    parameters.SetFloatValue(parameters.GetParam(std::string("BASE_UpdatesEnabled")).mId, 0.0f, false);
    juce::PopupMenu menu;
    mToolbar->BuildSettingsMenu(menu);
    std::map<int, bool> items;
    CollectItems(menu, items);
    std::map<int, bool> expected = {{201, true}, {202, false}, {1, false},   {2, false},
                                    {3, false},  {4, false},   {501, false}, {502, true}};
    // One entry per language the application offers, the current one ticked.
    const std::vector<std::string> languages = mController->GetLanguageList();
    // Repeats the toolbar's numbering, so the third language is expected at 303. Taking the list
    // from the controller keeps the test independent of how many languages there are.
    for (std::size_t i = 0; i < languages.size(); ++i)
        expected[301 + static_cast<int>(i)] = languages[i] == "en";
    EXPECT_EQ(items, expected);
}

TEST_F(TessaroToolbarTest, ChoicesReachTheViewTheSignalsAndTheManual)
{
    Build();
    CreateController();
    mToolbar->SetController(mController.get());
    JuceVelmaraLib::DeclarativeUI::Slots panels;
    int shortcuts = 0;
    int about = 0;
    // The slots take the place of the panels that the two signals open; each counter shows whether
    // its own signal fired and how often.
    panels.RegisterSlot<void()>("Shortcuts", [&] { ++shortcuts; });
    panels.RegisterSlot<void()>("About", [&] { ++about; });
    ASSERT_TRUE(SignalConnector(mToolbar, &panels).Connect("OpenShortcuts", "Shortcuts"));
    ASSERT_TRUE(SignalConnector(mToolbar, &panels).Connect("OpenAbout", "About"));

    // The base is subtracted from the id: 202 - 201 selects index 1, and 201 - 201 selects index
    // 0, which gives the recorded order {1, 0}.
    EXPECT_TRUE(mToolbar->HandleSettingsMenuResult(202));
    EXPECT_TRUE(mToolbar->HandleSettingsMenuResult(201));  // the ticked size is set again
    EXPECT_EQ(mHost.sizes, (std::vector<unsigned>{1, 0}));
    EXPECT_FALSE(mToolbar->HandleSettingsMenuResult(203));  // beyond the list
    EXPECT_FALSE(mToolbar->HandleSettingsMenuResult(0));    // dismissed
    // Ids 2 and 3 each fire a different signal once; a mix-up or a double call would change the
    // pair (1, 1).
    EXPECT_TRUE(mToolbar->HandleSettingsMenuResult(2));
    EXPECT_TRUE(mToolbar->HandleSettingsMenuResult(3));
    EXPECT_EQ(std::make_pair(shortcuts, about), std::make_pair(1, 1));

    // The current language: nothing stops, nothing is rebuilt.
    ASSERT_TRUE(RuntimeTextTranslation::GetInstance()->LoadLanguage("en"));
    // Relies on "en" being the first language of the list, because 301 decodes to index 0. The
    // choice still counts as handled although ChooseLanguage returns early.
    EXPECT_TRUE(mToolbar->HandleSettingsMenuResult(301));
    EXPECT_EQ(mHost.rebuilds, 0);

    RecordingLauncher launcher;
    const std::string name = mController->GetManualFileName();
    // Only the plain manual exists at first, so the first choice has to fall back to it. Once the
    // "_en" file is written the same choice must prefer that one, which is why the two paths are
    // expected in this order.
    mFolder.WriteFile("manual/" + name + ".pdf", "pdf");
    // The path is registered with a trailing slash; OpenManual joins the found folder and the file
    // name without adding a separator.
    Resources::GetInstance()->AddNewResourcesPath(mFolder.Path().string() + "/");
    EXPECT_TRUE(mToolbar->HandleSettingsMenuResult(1));
    mFolder.WriteFile("manual/" + name + "_en.pdf", "pdf");
    EXPECT_TRUE(mToolbar->HandleSettingsMenuResult(1));
    EXPECT_EQ(launcher.opened, (std::vector<std::string>{mFolder / ("manual/" + name + ".pdf"),
                                                         mFolder / ("manual/" + name + "_en.pdf")}));
}

TEST_F(TessaroToolbarTest, AManualThatCannotBeOpenedIsLoggedAndShown)
{
    Build();
    CreateController();
    mToolbar->SetController(mController.get());
    ASSERT_TRUE(RuntimeTextTranslation::GetInstance()->LoadLanguage("en"));
    RecordingLauncher launcher;
    // The file will be found but the launcher refuses it, which leads OpenManual into
    // ReportManualNotOpened.
    launcher.starts = false;
    const std::string manual =
        mFolder.WriteFile("manual/" + mController->GetManualFileName() + ".pdf", "pdf");
    Resources::GetInstance()->AddNewResourcesPath(mFolder.Path().string() + "/");
    // Still true: the failed start is reported to the user, not thrown, so the menu choice itself
    // counts as handled.
    EXPECT_TRUE(mToolbar->HandleSettingsMenuResult(TessaroToolbar::kManual));
    EXPECT_EQ(launcher.opened, std::vector<std::string>{manual});
    // The prompt's title is recorded here and its body in texts. The body has to name both the
    // program and the full path, so that the user can open the file by hand.
    EXPECT_EQ(mPrompts.messages, std::vector<std::string>{"Manual"});
    ASSERT_EQ(mPrompts.texts.size(), 1u);
    EXPECT_NE(mPrompts.texts[0].find("xdg-open"), std::string::npos) << mPrompts.texts[0];
    EXPECT_NE(mPrompts.texts[0].find(manual), std::string::npos) << mPrompts.texts[0];
    EXPECT_EQ(mLog.LinesWith("Failed to open " + manual + " with error : ").size(), 1u);

    launcher.starts = true;  // opened: nothing to say
    EXPECT_TRUE(mToolbar->HandleSettingsMenuResult(TessaroToolbar::kManual));
    // The second attempt adds one link but no further prompt, so the message count stays at 1 from
    // the failure before.
    EXPECT_EQ(launcher.opened.size(), 2u);
    EXPECT_EQ(mPrompts.messages.size(), 1u);
}

TEST_F(TessaroToolbarTest, TheMenuOpensOnlyWhenTheClickTurnedTheSettingsButtonOn)
{
    Build();
    CreateController();
    mToolbar->SetController(mController.get());
    int shown = 0;
    int itemHeight = 0;
    // Replaces the popup for this scope and answers at once with 202, as if the user had picked
    // the second size. The options are inspected here, as they are not kept after the call.
    const JuceVelmaraLib::Testing::ScopedMenuPresenter presenter(
        [&](juce::PopupMenu&, const juce::PopupMenu::Options& options) {
            ++shown;
            itemHeight = options.getStandardItemHeight();
            return static_cast<int>(TessaroToolbar::kFirstSize + 1);
        });
    auto& button =
        dynamic_cast<JuceVelmaraLib::Button&>(*mToolbar->FindOwnedChild(TessaroToolbar::kSettingsButton));
    // ComponentClicked is called directly with this event, so the test has to set the button's
    // toggle state itself before each call.
    const juce::MouseEvent click = JuceVelmaraLib::DeclarativeUI::SyntheticMouseEvent(button);

    // The state after a click that turned the button off: no menu may open.
    button.SetToggleState(false);
    mToolbar->ComponentClicked(&button, click);
    EXPECT_EQ(shown, 0);

    button.SetToggleState(true);
    mToolbar->ComponentClicked(&button, click);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(itemHeight, 20);  // the toolbar's height times 20 / 40
    // ComponentClicked has switched the button off again, and the presenter's 202 has reached the
    // host as index 1.
    EXPECT_FALSE(button.GetToggleState());
    EXPECT_EQ(mHost.sizes, (std::vector<unsigned>{1}));
}

// A developer mode: the marker file in the user data folder that turns it on, the settings menu
// item it then offers and the window that item opens.
struct DeveloperMode {
    // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores,
    // and must be unique in the table.
    const char* name;
    const char* markerFile;
    int item;
    // Asked again after closing, so it has to give null while no window is open. It is a plain
    // function pointer, which means the lambdas in the table cannot capture anything and get the
    // builder as an argument.
    juce::DocumentWindow* (*window)(TessaroUIBuilder& builder);
    // What tells the opened window from another.
    void (*expectItsWindow)(TessaroToolbar& toolbar, TessaroUIBuilder& builder, juce::DocumentWindow& window);
};

const DeveloperMode kDeveloperModes[] = {
    {"Debug", "debugmode.txt", TessaroToolbar::kDebugWindow,
     [](TessaroUIBuilder& builder) { return builder.GetDebugWindow(); },
     [](TessaroToolbar& toolbar, TessaroUIBuilder& builder, juce::DocumentWindow& window) {
         // The title identifies the window, and the mark on the toolbar shows that opening it had
         // an effect on this GUI's own components.
         EXPECT_EQ(window.getName(), "Debug Tool Window");
         EXPECT_TRUE(builder.IsDebugMarked(&toolbar));
     }},
    {"TutoEditor", "tutoeditormode.txt", TessaroToolbar::kTutoEditorWindow,
     [](TessaroUIBuilder& builder) -> juce::DocumentWindow* {
         return builder.GetTutoEditorLauncher().GetWindow();
     },
     [](TessaroToolbar& toolbar, TessaroUIBuilder& builder, juce::DocumentWindow& window) {
         EXPECT_TRUE(toolbar.HandleSettingsMenuResult(TessaroToolbar::kTutoEditorWindow));
         EXPECT_EQ(builder.GetTutoEditorLauncher().GetWindow(), &window) << "one window";
         auto& editor = dynamic_cast<JuceVelmaraLib::TutoEditor::TutoEditorWindow&>(window);
         EXPECT_TRUE(toolbar.HasListener(&editor.GetController()));
     }},
};

class TessaroToolbarDeveloperModeTest : public TessaroToolbarTest,
                                        public ::testing::WithParamInterface<DeveloperMode> {};

TEST_P(TessaroToolbarDeveloperModeTest, TheMarkerFileOffersTheModesWindow)
{
    const DeveloperMode& mode = GetParam();
    Build();
    CreateController();
    mToolbar->SetController(mController.get());
    // Builds a new menu on each call, since the marker files are looked at while the menu is
    // built; a menu made earlier would not show the change.
    const auto offered = [&] {
        juce::PopupMenu menu;
        mToolbar->BuildSettingsMenu(menu);
        std::map<int, bool> items;
        CollectItems(menu, items);
        return items.count(mode.item) == 1;
    };
    EXPECT_FALSE(offered());

    // The marker file in the user data folder of the test's home.
    const std::optional<std::string> userData =
        ::Velmara::Platform::FindFolder(::Velmara::Platform::Folder::UserData);
    ASSERT_TRUE(userData.has_value());
    // The folder may not exist yet in the test's home, and an ofstream does not create missing
    // parent folders.
    std::filesystem::create_directories(*userData);
    // The file is created empty: its presence alone has to turn the mode on.
    std::ofstream(*userData + "/" + mode.markerFile).close();
    EXPECT_TRUE(offered());

    EXPECT_TRUE(mToolbar->HandleSettingsMenuResult(mode.item));
    juce::DocumentWindow* window = mode.window(*mBuilder);
    ASSERT_NE(window, nullptr);
    mode.expectItsWindow(*mToolbar, *mBuilder, *window);
    // Closing has to clear the pointer the window was reached through, otherwise the next query
    // would return a closed window.
    window->closeButtonPressed();
    EXPECT_EQ(mode.window(*mBuilder), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Modes, TessaroToolbarDeveloperModeTest, ::testing::ValuesIn(kDeveloperModes),
                         [](const auto& info) { return std::string(info.param.name); });

// The open top-level windows of that name.
std::vector<juce::TopLevelWindow*> WindowsNamed(const juce::String& name)
{
    // JUCE's global list of top-level windows is searched, because the toolbar keeps its opener
    // private and offers no access to the window.
    std::vector<juce::TopLevelWindow*> found;
    for (int i = 0; i < juce::TopLevelWindow::getNumTopLevelWindows(); ++i)
        if (juce::TopLevelWindow::getTopLevelWindow(i)->getName() == name)
            found.push_back(juce::TopLevelWindow::getTopLevelWindow(i));
    return found;
}

TEST_F(TessaroToolbarTest, TheSoundDesignMarkerFileOffersTheSoundDesignWindow)
{
    Build();
    CreateController();
    mToolbar->SetController(mController.get());
    // Looks at the top level of the menu only, where this entry is added, and compares the whole
    // text including its trailing space.
    const auto offered = [this] {
        juce::PopupMenu menu;
        mToolbar->BuildSettingsMenu(menu);
        for (juce::PopupMenu::MenuItemIterator it(menu); it.next();)
            if (it.getItem().itemID == TessaroToolbar::kSoundDesignWindow)
                return it.getItem().text == "Open Sound Design Window ";
        return false;
    };
    EXPECT_FALSE(offered());
    // The preset manager is asked directly as well, so a failure shows whether its answer or the
    // toolbar's use of it is at fault.
    EXPECT_FALSE(mPresetManager.IsSoundDesignWindowAvailable());

    const std::optional<std::string> userData =
        ::Velmara::Platform::FindFolder(::Velmara::Platform::Folder::UserData);
    ASSERT_TRUE(userData.has_value());
    std::filesystem::create_directories(*userData);
    std::ofstream(*userData + "/sounddesignmode.txt").close();
    EXPECT_TRUE(mPresetManager.IsSoundDesignWindowAvailable());
    EXPECT_TRUE(offered());
    // Chosen twice on purpose: both requests have to succeed, yet only one window of that name may
    // be left.
    EXPECT_TRUE(mToolbar->HandleSettingsMenuResult(TessaroToolbar::kSoundDesignWindow));
    EXPECT_TRUE(mToolbar->HandleSettingsMenuResult(TessaroToolbar::kSoundDesignWindow));
    const auto windows = WindowsNamed("Sound Design Manager");
    ASSERT_EQ(windows.size(), 1u) << "a second request replaces the window";
    // Closed through the window itself, as a user would do; the search afterwards shows that it is
    // gone from the global list and not merely hidden.
    dynamic_cast<juce::DocumentWindow&>(*windows[0]).closeButtonPressed();
    EXPECT_TRUE(WindowsNamed("Sound Design Manager").empty());
    JuceVelmaraLib::AFont::DestroyInstance();  // the fonts of the window's looks
    mToolbar->SetController(nullptr);
}

TEST_F(TessaroToolbarTest, AChoiceThatFailsIsLoggedAndNotHandled)
{
    Build();
    // A controller without the application parameters has no language list.
    auto gui = std::make_unique<TestDoubles::ManualGuiDispatcher>();
    // Used in place of the fixture's controller. It is a local object, so it is destroyed before
    // the toolbar.
    TessaroController bare({0xE504}, 0, TessaroController::Services{std::move(gui), mProcesses, mPrompts},
                           false);
    mToolbar->SetController(&bare);
    // 301 is neither a fixed id nor a size, so HandleChoice goes on to ask for the language list.
    // The exception from there is caught in HandleSettingsMenuResult, which logs the id and
    // returns false.
    EXPECT_FALSE(mToolbar->HandleSettingsMenuResult(TessaroToolbar::kFirstLanguage));
    EXPECT_EQ(mLog.LinesWith("Settings menu choice 301 failed").size(), 1u);
    // Detached before bare goes out of scope, so the toolbar is not left with a dangling
    // controller.
    mToolbar->SetController(nullptr);
}

}  // namespace
}  // namespace Velmara::Tessaro
