/*
 * Builds browser toolbar elements from markup strings and checks what they do to the preset
 * controller, the save popup, the message popup and the signals they emit. A fixture owns the
 * whole setting: a temporary preset folder, a preset manager that is given a recording controller,
 * a fake host and a clock that tests advance by hand. A test first calls BuildToolbar, then drives
 * the toolbar through clicks, keys, slots or changes of the current preset, and finally reads the
 * recorded loads, steps, saves, signals and log lines. Because a build replaces the builder,
 * components are looked up again by title after it. Navigation tests extend the fixture with six
 * presets on disk, already scanned and filtered into the results.
 */
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"

#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/FakePresetBrowserHost.h"
#include "jucevelmaralib/src/PresetDatabase/testing/UserPresetsFixture.h"
#include "jucevelmaralib/src/PresetManager/testing/PresetManagerFakes.h"
#include "jucevelmaralib/src/PresetWidgets/PresetSavePopup.h"
#include "jucevelmaralib/src/PresetWidgets/PresetTransferRules.h"
#include "jucevelmaralib/src/PresetWidgets/testing/PresetSaveTestSupport.h"
#include "jucevelmaralib/src/PresetWidgets/testing/SharedPopupsTestSupport.h"
#include "jucevelmaralib/src/RootView/BaseView.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/Buttons/testing/Click.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::RecordSignal;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Names = std::vector<std::string>;

// The database's controller, recording the loads and the steps the toolbar asks for.
class RecordingBrowser : public PresetBrowserController {
public:
    using PresetBrowserController::PresetBrowserController;

    // One requested load with its arguments as received. The defaulted equality compares all five
    // fields, so an expected load checks the path and the numbers together.
    struct Load {
        bool browsing = false;
        int part = 0;
        std::string path;
        int mode = 0, flags = 0;
        bool operator==(const Load&) const = default;
    };
    // Replaces the base method without calling it, so a requested load is noted and nothing is
    // read from disk. Tests can therefore pass paths such as "/p/Pad" that were never written.
    void LoadPresetFromPath(bool browsing, int part, const std::string& path, int mode, int flags) override
    {
        loads.push_back({browsing, part, path, mode, flags});
    }
    // Notes the request and then runs the real step, so the selection in the results still moves.
    // The note is taken whatever the base method returns, which lets tests count steps even where
    // no presets were listed.
    int MoveToNextPreset(int steps) override
    {
        steps_.push_back("next");
        return PresetBrowserController::MoveToNextPreset(steps);
    }
    int MoveToPreviousPreset(int steps) override
    {
        steps_.push_back("previous");
        return PresetBrowserController::MoveToPreviousPreset(steps);
    }

    std::vector<Load> loads;
    Names steps_;
};

// A rebuild timer that only records its start.
struct RecordingRebuildTimer : DeclarativeUI::IRestartableTimer {
    // Drops the callback, so a rebuild that is asked for never runs during the test; what remains
    // is the interval in milliseconds.
    void Start(int intervalMs, std::function<void()>) override { started.push_back(intervalMs); }
    void Stop() override {}
    // Stays true after the first start, since Stop clears nothing.
    bool IsRunning() const override { return !started.empty(); }
    std::vector<int> started;
};

// Puts the title into the attribute as it is, without escaping, so callers must pass names free of
// quotes and markup characters.
std::string ButtonElement(const std::string& title, int x, int w = 20)
{
    return "<button title=\"" + title + "\" x=\"" + std::to_string(x) + "\" y=\"0\" w=\"" +
           std::to_string(w) + "\" h=\"20\"/>";
}

// The five buttons, the banner and the library button, but those named in `without`.
std::string ToolbarChildren(const Names& without = {})
{
    // True for a name that is not in the list of those to leave out.
    const auto keep = [&](const std::string& name) {
        return std::find(without.begin(), without.end(), name) == without.end();
    };
    std::string children;
    if (keep("Toolbar_Preset_Preset"))
        children += ButtonElement("Toolbar_Preset_Preset", 0, 120);
    // x grows before it is used, and only for a button that is kept. With nothing left out the row
    // starts at 140 and the library button lands at 220; without the favourite it moves up to 200,
    // so no gap is left.
    int x = 120;
    for (const char* name : {"Toolbar_Settings_Button", "Toolbar_Preset_Previous", "Toolbar_Preset_Next",
                             "Toolbar_Preset_Favorite", "Toolbar_Preset_Lib"})
        if (keep(name))
            children += ButtonElement(name, x += 20);
    if (keep("Toolbar_banner"))
        children += R"(<smartcomponent title="Toolbar_banner" x="240" y="0" w="60" h="20"/>)";
    return children;
}

// The build context of a toolbar test, and whether the GUI has its save popup.
struct BuildContext {
    // 0 builds the toolbar of the whole preset; another value, such as 2, builds one that belongs
    // to that part.
    int partIndex = 0;
    bool hosted = false;
    // False leaves the popup element out of the markup, which makes the build fail.
    bool savePopup = true;
    std::string title = "Toolbar";
    std::string siblings{};  // elements beside the toolbar
};

// Owns everything the toolbar talks to. Members are initialised in the order of declaration, so
// the folder must stay above the presets path taken from it, and all of them exist before the
// constructor body runs.
class BrowserToolbarPresetTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // Sets the controller up fully before handing it to the manager. The raw pointer is kept
    // because the unique pointer is empty after the move, while tests still need to read the
    // recordings.
    BrowserToolbarPresetTest()
    {
        auto owned = std::make_unique<RecordingBrowser>(OpenPresetDatabase(folder.Path()), presetsRoot);
        browser = owned.get();
        browser->SetCurrentInstrument(Testing::kUserPresetsSynth);
        browser->SetHost(&host);
        manager.SetPresetBrowserController(std::move(owned));
    }
    // Runs before the members are destroyed, so the components go while the manager, host and
    // clock they work with still exist. Leaving this to the base class would be too late, as its
    // destructor runs after the members are gone.
    ~BrowserToolbarPresetTest() override { DestroyComponents(); }

    // Builds the toolbar element (with the attributes and children) beside the shared popups and the
    // save popup "PresetSavePopup".
    bool BuildToolbar(const std::string& children = ToolbarChildren(), const std::string& attributes = {},
                      BuildContext context = {})
    {
        // The lambda copies the context, so it does not depend on how long the parameter lives.
        ReplaceBuilder([this, context](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(
                newRoot, &manager, BasicMidiAssignmentManager::GetInstance());
            // The factory has to know the widget and button classes before the markup below is
            // parsed.
            Testing::RegisterWidgetsWithPopups(fresh->GetFactory());
            RegisterButtonsComponents(fresh->GetFactory());
            // Set while the builder is created, so the part and the hosted flag are in place when
            // the toolbar is built.
            fresh->GetShared().partIndex = context.partIndex;
            fresh->GetShared().hosted = context.hosted;
            return fresh;
        });
        const std::string savePopup = context.savePopup ? Testing::SavePopupElement({}, "PresetSavePopup")
                                                        : "";
        const bool built = Build(DeclarativeUI::Testing::GuiFile(
            "<components>" + Testing::SharedPopupElements() + savePopup + context.siblings +
            R"(<browser_toolbar_preset title=")" + context.title + R"(" x="0" y="0" w="300" h="20" )" +
            attributes + ">" + children + "</browser_toolbar_preset></components>"));
        // JUCE components start hidden, so the root is shown here, also after a failed build. The
        // result returned is still that of the build.
        root->setVisible(true);
        return built;
    }
    // Casting to a reference throws std::bad_cast for a component of another class, so a wrong
    // element fails the test instead of giving a null pointer. The same holds for the three
    // accessors below.
    BrowserToolbarPreset& Toolbar() { return dynamic_cast<BrowserToolbarPreset&>(Component("Toolbar")); }
    Button& ToolbarButton(const std::string& name) { return dynamic_cast<Button&>(Component(name)); }
    PresetSavePopup& SavePopup() { return dynamic_cast<PresetSavePopup&>(Component("PresetSavePopup")); }
    MessagePopup& Message() { return dynamic_cast<MessagePopup&>(Component(kMessagePopupName)); }

    // Writes a preset to presets/Synth/User/bank/name and returns that path. It uses EXPECT_TRUE
    // because the ASSERT macros of GoogleTest need a function that returns void.
    std::filesystem::path WritePreset(const std::string& bank, const std::string& name)
    {
        const std::filesystem::path path = presetsRoot / "Synth" / "User" / bank / name;
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(PresetData::WritePresetFile(path, Testing::UserPresetsFixture::MakePreset(bank, name)));
        return path;
    }
    // The current preset of the manager, told to the listeners.
    void SetCurrent(const std::string& name, int mode = 0, std::vector<std::string> parts = {})
    {
        PresetData data = Testing::UserPresetsFixture::MakePreset("Bank", name);
        data.id.mode = mode;
        // The order of the names matters: the toolbar of part 2 shows the second entry. An empty
        // list gives a preset without added part records.
        for (const std::string& part : parts)
            data.parts.push_back(PresetDataId("Bank", part, "Bass", "Someone"));
        // The path is only made up from the name; no file is written for it.
        manager.SetCurrentPreset(data, "/presets/" + name, 0);
    }

    Testing::ScopedInstrument synth{Testing::kUserPresetsSynth, Testing::UserPresetsSynthInfo()};
    Velmara::Testing::TempFolder folder;
    std::filesystem::path presetsRoot = folder.Path() / "presets";
    Velmara::Testing::LogCapture log{{"internal", "gui", "preset"}, "notice"};
    // Time stands still until a test calls Advance, which makes the load delay exact and
    // independent of the machine.
    DeclarativeUI::Testing::ManualWidgetClock clock;
    Testing::TestPresetManager manager;
    FakePresetBrowserHost host;
    // Points at the controller handed to the manager; it must not be deleted here.
    RecordingBrowser* browser = nullptr;
    // Filled by RecordSignal in the order of emission, as "Name" or "Name(argument)".
    Names signals;
};

// Six presets listed in the browser's results, in name order.
class ToolbarNavigationTest : public BrowserToolbarPresetTest {
protected:
    // The files must exist before the folder is scanned, and the scan must come before the filter
    // that fills the results. The empty filter keeps all six, so rows 0 to 5 run from Acid to
    // Flute.
    ToolbarNavigationTest()
    {
        for (const char* name : {"Acid", "Bells", "Choir", "Drums", "Echo", "Flute"})
            WritePreset("Bank", name);
        EXPECT_TRUE(browser->ProcessPresetsFiles(presetsRoot / "Synth", "", false));
        browser->FilterPresetList({});
    }
    // Uses at(), so a row beyond the results throws rather than reading past the end.
    std::string ResultPath(std::size_t row) const { return browser->GetModel().Results().at(row).filePath; }
    std::string ShownName() { return ToolbarButton("Toolbar_Preset_Preset").GetText(); }
};

// With no preset selected, the first step goes to row 0 and the fifth to row 4, Echo. The name on
// the button follows at once, while the load waits for the timer.
TEST_F(ToolbarNavigationTest, FiveQuickNextStepsShowFiveNamesAndLoadOnlyTheLast)
{
    ASSERT_TRUE(BuildToolbar()) << builder->GetLastError();
    ASSERT_EQ(browser->GetModel().Results().size(), 6u);
    Names shown;
    for (int step = 0; step < 5; ++step) {
        Testing::Click(ToolbarButton("Toolbar_Preset_Next"));
        shown.push_back(ShownName());
        // Stops one tick short of the default delay of 10. If a click did not restart the timer,
        // the first click's delay would run out during the second round, at 18 ticks in total.
        clock.Advance(9);
    }
    EXPECT_EQ(shown, (Names{"Acid", "Bells", "Choir", "Drums", "Echo"}));
    EXPECT_TRUE(browser->loads.empty()) << "each step restarts the delay";

    // The tick that completes 9 + 1 = 10 since the last click, so a single load for row 4 is due.
    clock.Advance(1);
    EXPECT_THAT(browser->loads, ElementsAre(RecordingBrowser::Load{true, 0, ResultPath(4), 3, 0}));
    EXPECT_EQ(Toolbar().GetPendingPresetPath(), ResultPath(4));
    // A repeating timer would load again within these 100 ticks. The pending path outlives the
    // load, but the pending flag does not.
    clock.Advance(100);
    EXPECT_EQ(browser->loads.size(), 1u) << "the timer stopped after the load";
    EXPECT_FALSE(Toolbar().IsReloadPending());
}

// Zero and negative delays act like a delay of 1: the click itself loads nothing and the next tick
// does.
TEST_F(ToolbarNavigationTest, ANoDelayStillLoadsThroughTheTimerAfterItsShortestPeriod)
{
    for (const char* delay : {"0", "-5"}) {
        ASSERT_TRUE(BuildToolbar(ToolbarChildren(), std::string("preset-load-delay=\"") + delay + "\""))
            << builder->GetLastError();
        // The controller outlives the rebuild of the toolbar, so the load from the first delay has
        // to be removed. Its selection also carries over, which is why the path is compared with
        // the pending one and not with a fixed row.
        browser->loads.clear();
        Testing::Click(ToolbarButton("Toolbar_Preset_Previous"));
        EXPECT_TRUE(browser->loads.empty()) << delay;
        clock.Advance(1);
        ASSERT_EQ(browser->loads.size(), 1u) << delay;
        EXPECT_EQ(browser->loads[0].path, Toolbar().GetPendingPresetPath());
    }
}

// A title alone is not enough: a plain component called Toolbar_Preset_Favorite counts as a
// missing button.
TEST_F(BrowserToolbarPresetTest, AMissingMandatoryButtonFailsTheBuildAndTheOptionalOnesMayBeLeftOut)
{
    struct Case {
        const char* what;
        std::string children;
        bool builds;
    };
    const Case cases[] = {
        {"no favourite", ToolbarChildren({"Toolbar_Preset_Favorite"}), false},
        {"no settings button", ToolbarChildren({"Toolbar_Settings_Button"}), false},
        {"a favourite of another class",
         ToolbarChildren({"Toolbar_Preset_Favorite"}) +
             R"(<smartcomponent title="Toolbar_Preset_Favorite" x="0" y="0" w="20" h="20"/>)",
         false},
        {"no banner and no library button", ToolbarChildren({"Toolbar_banner", "Toolbar_Preset_Lib"}), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BuildToolbar(c.children), c.builds) << c.what;
        if (!c.builds) {
            EXPECT_THAT(builder->GetLastError(), HasSubstr(BrowserToolbarPreset::kMissingButtons)) << c.what;
            EXPECT_THAT(log.Lines(), Contains(HasSubstr("Missing mandatory button in toolbar. "))) << c.what;
        }
    }
    // Relies on the last case being the one that builds, since a toolbar must exist to be compared
    // with the attached one.
    EXPECT_EQ(browser->GetAttachedToolbar(), &Toolbar());
}

TEST_F(BrowserToolbarPresetTest, TheAttributesReachTheControllerTheTransferAndTheTimer)
{
    ASSERT_TRUE(BuildToolbar(ToolbarChildren(),
                             R"(extension="synthx" backup-extension="synthbak" enable-save="0" )"
                             R"(preset-load-delay="25" popup-show-subtype-for-types="Bass,,Keys")"))
        << builder->GetLastError();
    // The two extensions become one filter, in the order file, then backup.
    EXPECT_EQ(browser->GetPresetFileFilter(), "*.synthx;*.synthbak");
    EXPECT_FALSE(Toolbar().enableSave);
    // Not named in the attributes, so this is the default.
    EXPECT_TRUE(Toolbar().updateFiltersAfterImport);
    EXPECT_EQ(Toolbar().GetPresetLoadDelay(), 25);
    // The empty entry between the two commas is dropped.
    EXPECT_EQ(Toolbar().popupShowSubtypeForTypes, (Names{"Bass", "Keys"}));

    // One more than the largest int. The build fails with a message instead of wrapping to a
    // negative delay.
    EXPECT_FALSE(BuildToolbar(ToolbarChildren(), R"(preset-load-delay="2147483648")"));
    EXPECT_THAT(builder->GetLastError(),
                HasSubstr("attribute preset-load-delay too big: 2147483648 (max 2147483647)"));
}

TEST_F(BrowserToolbarPresetTest, TheSavePopupIsRequiredAndAnUnusableLibraryIsReported)
{
    EXPECT_FALSE(BuildToolbar(ToolbarChildren(), {}, {.savePopup = false}));
    EXPECT_THAT(builder->GetLastError(), HasSubstr("Mandatory component PresetSavePopup not found."));

    // Unlike the missing popup, an unusable library does not fail the build: the toolbar exists
    // and the user is told through the message popup.
    browser->SetLibraryReady(false);
    ASSERT_TRUE(BuildToolbar()) << builder->GetLastError();
    EXPECT_TRUE(Message().isVisible());
    EXPECT_EQ(Message().GetMessageComponent()->GetText(),
              "Some critical files are corrupted. Please reinstall your plugin.");
}

TEST_F(BrowserToolbarPresetTest, AHostedGuiLeavesTheControllersFilePatternsAlone)
{
    // The empty backup extension adds no second pattern, so the filter is "*.own". In a hosted GUI
    // the toolbar's own extension attribute must not replace it.
    browser->SetPresetFileExtensions("own", "");
    ASSERT_TRUE(BuildToolbar(ToolbarChildren(), R"(extension="synthx")", {.hosted = true}))
        << builder->GetLastError();
    EXPECT_EQ(browser->GetPresetFileFilter(), "*.own");
}

TEST_F(BrowserToolbarPresetTest, AModifiedPresetShowsItsMarkerOnTheButtonAndInItsNameSignal)
{
    ASSERT_TRUE(BuildToolbar()) << builder->GetLastError();
    // Connected after the build, so signals emitted while building are not in the list.
    RecordSignal<void(const std::string&)>(Toolbar(), "ChangeCurrentPresetName", signals);
    SetCurrent("Bass");
    EXPECT_EQ(ToolbarButton("Toolbar_Preset_Preset").GetText(), "Bass");

    // Used here for its effect of marking the current preset as modified, which adds the asterisk
    // to the name.
    manager.SelectPresetInList(0, -1);
    EXPECT_TRUE(manager.IsModified());
    EXPECT_EQ(ToolbarButton("Toolbar_Preset_Preset").GetText(), "Bass*");
    EXPECT_EQ(signals, (Names{"ChangeCurrentPresetName(Bass)", "ChangeCurrentPresetName(Bass*)"}));

    manager.SelectPresetInList(0, -1);
    EXPECT_EQ(signals.size(), 2u) << "the same text again emits nothing";
}

TEST_F(BrowserToolbarPresetTest, AMultiPresetAndAPartToolbarShowTheirOwnName)
{
    ASSERT_TRUE(BuildToolbar()) << builder->GetLastError();
    RecordSignal<void(const std::string&)>(Toolbar(), "ChangeCurrentPresetMultiName", signals);
    RecordSignal<void()>(Toolbar(), "LoadPresetMulti", signals);
    RecordSignal<void()>(Toolbar(), "LoadPreset", signals);
    // Mode 1 takes the multi route: its load signal comes before the name signal, and the plain
    // LoadPreset, recorded as well, must not appear.
    SetCurrent("Layers", 1, {"Low", "High"});
    EXPECT_EQ(signals, (Names{"LoadPresetMulti", "ChangeCurrentPresetMultiName(Layers)"}));

    ASSERT_TRUE(BuildToolbar(ToolbarChildren(), {}, {.partIndex = 2})) << builder->GetLastError();
    // The first toolbar was attached to the controller; after the rebuild nothing is.
    EXPECT_EQ(browser->GetAttachedToolbar(), nullptr) << "a part toolbar binds nothing";
    signals.clear();
    RecordSignal<void(const std::string&)>(Toolbar(), "ChangeCurrentPresetName", signals);
    // Part 2 reads the second record, High. The next preset has no part records, so its own name,
    // Single, is shown.
    SetCurrent("Layers", 1, {"Low", "High"});
    SetCurrent("Single");
    EXPECT_EQ(signals, (Names{"ChangeCurrentPresetName(High)", "ChangeCurrentPresetName(Single)"}))
        << "the part's record, then the whole preset's for want of part records";
}

TEST_F(BrowserToolbarPresetTest, APartToolbarHandsAPresetForTheWholePresetOnToItsPart)
{
    ASSERT_TRUE(BuildToolbar(ToolbarChildren(), {}, {.partIndex = 2})) << builder->GetLastError();
    // An empty path is ignored and requests no load.
    CallSlot<void(const std::string&, int)>(Toolbar(), "NewPresetToLoad", std::string(), 0);
    EXPECT_TRUE(browser->loads.empty());

    // Part 0 means the whole preset, so this toolbar replaces it with its own part, 2. The
    // explicit part 1 in the next call is kept.
    CallSlot<void(const std::string&, int)>(Toolbar(), "NewPresetToLoad", std::string("/p/Pad"), 0);
    CallSlot<void(const std::string&, int)>(Toolbar(), "NewPresetToLoad", std::string("/p/Lead"), 1);
    EXPECT_THAT(browser->loads, ElementsAre(RecordingBrowser::Load{true, 2, "/p/Pad", 3, 0},
                                            RecordingBrowser::Load{true, 1, "/p/Lead", 3, 0}));
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("handed on to the main browser")));

    ASSERT_TRUE(BuildToolbar()) << builder->GetLastError();
    // The toolbar of the whole preset passes part 0 on unchanged.
    CallSlot<void(const std::string&, int)>(Toolbar(), "NewPresetToLoad", std::string("/p/Keys"), 0);
    EXPECT_EQ(browser->loads.back(), (RecordingBrowser::Load{true, 0, "/p/Keys", 3, 0}));
}

TEST_F(BrowserToolbarPresetTest, SaveAsAlwaysAsksAndSaveOnlyWhenTheControllerRejectsTheRequest)
{
    ASSERT_TRUE(BuildToolbar()) << builder->GetLastError();
    RecordSignal<void()>(Toolbar(), "SaveDone", signals);
    host.current = PresetDataId("Bank", "Bass", "Bass", "Someone");
    host.current.instrument = Testing::kUserPresetsSynth;

    CallSlot<void()>(Toolbar(), "SaveAs");
    EXPECT_TRUE(SavePopup().isVisible());
    EXPECT_TRUE(host.saves.empty());
    // Closed so that the next check shows whether Save opens the popup by itself.
    SavePopup().Close();

    CallSlot<void()>(Toolbar(), "Save");
    EXPECT_FALSE(SavePopup().isVisible());
    ASSERT_EQ(host.saves.size(), 1u);
    EXPECT_EQ(host.saves[0].first.name, "Bass");
    EXPECT_EQ(signals, Names{"SaveDone"});

    // Without a name the request is rejected, so the popup opens and the number of saves stays at
    // 1.
    host.current.name.clear();
    CallSlot<void()>(Toolbar(), "Save");
    EXPECT_TRUE(SavePopup().isVisible()) << "a preset without a name is named first";
    EXPECT_EQ(host.saves.size(), 1u);
}

TEST_F(BrowserToolbarPresetTest, AFailedSaveEmitsNoSaveDone)
{
    ASSERT_TRUE(BuildToolbar()) << builder->GetLastError();
    RecordSignal<void()>(Toolbar(), "SaveDone", signals);
    host.current = PresetDataId("Bank", "Bass", "Bass", "Someone");
    // The host still records the attempt but reports failure, so the save count rises to 1 while
    // the signal is withheld and a log line is written.
    host.saveResult = false;
    CallSlot<void()>(Toolbar(), "Save");
    EXPECT_EQ(host.saves.size(), 1u);
    EXPECT_TRUE(signals.empty());
    EXPECT_THAT(log.Lines(), Contains(HasSubstr("could not save preset ... ")));
}

TEST_F(BrowserToolbarPresetTest, WhileTheSavePopupIsShownNextAndPreviousDoNothing)
{
    ASSERT_TRUE(BuildToolbar()) << builder->GetLastError();
    host.current = PresetDataId("Bank", "Bass", "Bass", "Someone");
    CallSlot<void()>(Toolbar(), "SaveAs");
    ASSERT_TRUE(SavePopup().isVisible());
    // Tries the three ways to step, by button, key and slot, because each has to respect the open
    // popup.
    Testing::Click(ToolbarButton("Toolbar_Preset_Next"));
    Toolbar().keyPressed(juce::KeyPress(juce::KeyPress::upKey));
    CallSlot<void(int)>(Toolbar(), "LoadPreviousOrNextPreset", 1);
    EXPECT_TRUE(browser->steps_.empty());

    SavePopup().Close();
    // The argument picks the direction and not a distance: 5 makes one call to next, and 0 makes
    // one call to previous. The down key also steps to the next preset.
    CallSlot<void(int)>(Toolbar(), "LoadPreviousOrNextPreset", 5);
    CallSlot<void(int)>(Toolbar(), "LoadPreviousOrNextPreset", 0);
    Testing::Click(ToolbarButton("Toolbar_Preset_Previous"));
    Toolbar().keyPressed(juce::KeyPress(juce::KeyPress::downKey));
    EXPECT_EQ(browser->steps_, (Names{"next", "previous", "previous", "next"}));
}

TEST_F(BrowserToolbarPresetTest, CtrlLTogglesTheFavouriteAndCtrlAltLDoesNot)
{
    ASSERT_TRUE(BuildToolbar()) << builder->GetLastError();
    Button& favorite = ToolbarButton("Toolbar_Preset_Favorite");
    const auto press = [&](int modifiers, int key) {
        return Toolbar().keyPressed(juce::KeyPress(key, juce::ModifierKeys(modifiers), 0));
    };
    EXPECT_TRUE(press(juce::ModifierKeys::ctrlModifier, 'L'));
    EXPECT_TRUE(favorite.GetToggleState());
    // Only the button's state is checked here, not whether the key was consumed. The toggle must
    // stay on, so the next Ctrl+L turns it off.
    press(juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier, 'L');
    EXPECT_TRUE(favorite.GetToggleState());
    EXPECT_TRUE(press(juce::ModifierKeys::ctrlModifier, 'L'));
    EXPECT_FALSE(favorite.GetToggleState());
    EXPECT_TRUE(press(juce::ModifierKeys::ctrlModifier, '5')) << "consumed without a browser panel";

    // The button is off after two toggles, so UpdateFavorite must have taken the state from the
    // manager.
    manager.SetCurrentPresetFavorite(true);
    Toolbar().UpdateFavorite();
    EXPECT_TRUE(favorite.GetToggleState()) << "the manager's flag of the current preset";
}

TEST_F(BrowserToolbarPresetTest, LoadingProblemsShowWhileTheToolbarIsVisible)
{
    ASSERT_TRUE(BuildToolbar()) << builder->GetLastError();
    struct Case {
        int status;
        bool visible;
        std::string shown;  // empty: the popup stays hidden
    };
    const Case cases[] = {
        {1, true, "The preset can't be found."},
        {2, true, "This preset can't be opened in this version of .\nPlease update to the latest version."},
        {1, false, ""},
    };
    for (const Case& c : cases) {
        // Hides the popup left by the case before, so that visibility reflects the current status
        // alone.
        Message().Hide();
        Toolbar().setVisible(c.visible);
        Toolbar().OnPresetLoadStatus(c.status);
        EXPECT_EQ(Message().isVisible(), !c.shown.empty()) << c.status;
        if (!c.shown.empty()) {
            EXPECT_EQ(Message().GetMessageComponent()->GetText(), c.shown);
        }
    }
    RecordSignal<void()>(Toolbar(), "StartLoadPreset", signals);
    // Set by hand so that the reset can be seen. The last case left the toolbar hidden, so this
    // also shows that status 0 clears the button and emits its signal without the toolbar being
    // visible.
    ToolbarButton("Toolbar_Preset_Next").SetToggleState(true);
    Toolbar().OnPresetLoadStatus(0);
    EXPECT_FALSE(ToolbarButton("Toolbar_Preset_Next").GetToggleState());
    EXPECT_EQ(signals, Names{"StartLoadPreset"});
}

TEST_F(BrowserToolbarPresetTest, ABackupChosenForImportIsRefusedWithAClosablePopup)
{
    ASSERT_TRUE(BuildToolbar()) << builder->GetLastError();
    Toolbar().ImportBackup("/presets/Old.synthbak");
    EXPECT_TRUE(Message().isVisible());
    EXPECT_EQ(Message().GetMessageComponent()->GetText(), PresetTransferRules::kBackupNotSupported);
    // Stops the test here if there is no button, before the next line dereferences it.
    ASSERT_NE(Message().GetButton(0), nullptr);
    EXPECT_TRUE(Message().GetButton(0)->isVisible()) << "its Ok closes it";
}

TEST_F(BrowserToolbarPresetTest, TheBannerShowsTheProductsText)
{
    InstrumentInfo info = Testing::UserPresetsSynthInfo();
    info.BannerText = "Summer sale";
    // Registered under the same name as the fixture's instrument and before the build, so that the
    // toolbar finds the banner text while it is built.
    Testing::ScopedInstrument withBanner{Testing::kUserPresetsSynth, info};
    ASSERT_TRUE(BuildToolbar()) << builder->GetLastError();
    EXPECT_EQ(Component("Toolbar_banner").GetText(), "Summer sale");
}

TEST_F(BrowserToolbarPresetTest, TheBuildConnectsThePresetToolbarsPartsOfTheirClasses)
{
    BuildContext context;
    // Differs from the default title, so the Toolbar() accessor would not find this one; the test
    // looks components up by title instead.
    context.title = "ToolbarPreset";
    context.siblings = R"(<button title="All Sounds Button" x="0" y="30" w="20" h="20"/>)"
                       R"(<smartcomponent title="Tags List" x="0" y="60" w="20" h="20"/>)";
    ASSERT_TRUE(BuildToolbar(ToolbarChildren(), {}, context)) << builder->GetLastError();
    EXPECT_EQ(builder->GetPresetToolbarPart("ToolbarPreset"), &Component("ToolbarPreset"));
    EXPECT_EQ(builder->GetPresetToolbarPart("All Sounds Button"), &Component("All Sounds Button"));
    // A matching title with the wrong class gives null, and so does the title in the next check,
    // for which no component was built.
    EXPECT_EQ(builder->GetPresetToolbarPart("Tags List"), nullptr) << "a plain component is no tag list";
    EXPECT_EQ(builder->GetPresetToolbarPart("searchbar"), nullptr);
}

TEST_F(BrowserToolbarPresetTest, ReloadingTheGuiAsksTheRootViewForARebuild)
{
    ASSERT_TRUE(BuildToolbar()) << builder->GetLastError();
    auto timer = std::make_unique<RecordingRebuildTimer>();
    // Taken before the timer is moved into the view; it stays usable as long as the view keeps the
    // timer.
    RecordingRebuildTimer& rebuilds = *timer;
    DeclarativeUI::BaseView view("view", std::move(timer));
    Toolbar().ReloadGui();
    EXPECT_FALSE(manager.IsRebuildRequested()) << "no root view yet";

    // This JUCE overload takes a reference and no ownership; the fixture still owns the root.
    view.addChildComponent(*root);
    Toolbar().ReloadGui();
    EXPECT_TRUE(manager.IsRebuildRequested());
    EXPECT_EQ(rebuilds.started, std::vector<int>{DeclarativeUI::BaseView::kRebuildDelayMs});
    // The view dies at the end of this test and the root lives on in the fixture, so they are
    // separated first.
    view.removeChildComponent(root.get());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
