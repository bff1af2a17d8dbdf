/*
 * Builds small base and device GUIs from XML into a view and drives it by key presses, by the
 * hooks a controller calls, and by showing, hiding and unloading components. The base GUI has to
 * be built first, since the device GUI goes into its "Device View" component and cannot be built
 * without it. Tests then look components up by title and check their state, or read the log and
 * the published showing state. Key presses go straight to keyPressed, except in one test that
 * types on a real keyboard and is skipped when none can be opened.
 */
#include "tscc/src/gui/TessaroView.h"

#include "jucevelmaralib/src/RealPointer/testing/RealKeyboard.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"
#include "tscc/src/StateControllers/ShowingComponents.h"
#include "tscc/src/gui/mixers/MixerSelection.h"
#include "tscc/src/gui/testing/ViewTestSupport.h"
#include "velmarausblib/src/DeviceIdentifier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using ::testing::HasSubstr;
using Testing::PressCounter;

// With PW 800 and PH 600, the toolbar takes the top 40 and "Device View" the remaining 560, which
// is the height of the device GUI below. The "No Device" panel has the same bounds as "Device
// View" and starts hidden.
constexpr const char* kTessaroBaseGui = R"(<components w="800" h="600">
    <tessaro-toolbar title="Tessaro Toolbar" x="0" y="0" w="PW" h="40"/>
    <smartcomponent title="Device View" x="0" y="40" w="PW" h="PH-40"/>
    <smartcomponent title="No Device" x="0" y="40" w="PW" h="PH-40" hide="1">
      <smartcomponent title="No Device Label" x="0" y="0" w="200" h="20"/>
    </smartcomponent>
  </components>)";

// Has seven top-level components, a number the build test counts, so adding one here changes that
// test. The label starts with the text "old" so that an untouched label can be told from a
// rewritten one.
constexpr const char* kTessaroDeviceGui = R"(<components w="800" h="560">
    <smartcomponent title="IO Button" x="0" y="0" w="50" h="20"/>
    <smartcomponent title="Preferences Button" x="60" y="0" w="50" h="20"/>
    <smartcomponent title="SN Edit Container" x="0" y="30" w="50" h="20" hide="1"/>
    <smartcomponent title="Upgrade Latest Button" x="0" y="60" w="50" h="20"/>
    <smartcomponent title="Firmware Upgrade Button" x="60" y="60" w="50" h="20"/>
    <smartcomponent title="Firmware Warning Label" x="0" y="90" w="300" h="20" text="old"/>
    <smartcomponent title="Preferences Tab" x="0" y="120" w="50" h="20"/>
  </components>)";

// The device GUI with more components at its end.
std::string DeviceGuiWith(const std::string& more)
{
    std::string gui = kTessaroDeviceGui;
    return gui.insert(gui.rfind("</components>"), more);
}

// A mixer as the shortcuts see it.
class FakeMixer : public SmartComponent, public IMixerSelection {
public:
    using SmartComponent::SmartComponent;
    void SelectAll() override { selection = "all"; }
    void UnselectAll() override { selection = "none"; }
    // Starts with a value neither method sets, so a mixer that was never called differs from one
    // that was told to unselect.
    std::string selection = "unchanged";
};

class TessaroViewTest : public Testing::ViewTest {
protected:
    // Both GUIs built; the view is on the desktop so that shown components are showing.
    void Load()
    {
        ASSERT_TRUE(mView->BuildBaseGui(Write("gui_base.xml", kTessaroBaseGui)));
        ASSERT_TRUE(mView->BuildDeviceGui(Write("gui.xml", kTessaroDeviceGui)));
        mView->addToDesktop(0);
        mView->setVisible(true);
    }
    bool Key(int code, int modifiers) { return mView->keyPressed(juce::KeyPress(code, modifiers, 0)); }
};

constexpr int kCtrl = juce::ModifierKeys::ctrlModifier;
constexpr int kShiftAlt = juce::ModifierKeys::shiftModifier | juce::ModifierKeys::altModifier;

TEST_F(TessaroViewTest, TheDeviceGuiIsBuiltIntoTheDeviceViewOfTheBaseGui)
{
    Load();
    SmartComponent* deviceView = mView->FindBaseComponent("Device View");
    ASSERT_NE(deviceView, nullptr);
    EXPECT_EQ(mView->GetDeviceBuilder()->GetRoot(), deviceView);
    EXPECT_TRUE(deviceView->isParentOf(&Device("IO Button")));
    EXPECT_EQ(mView->GetDeviceGuiPath(), mFolder / "gui.xml");
    // The device GUI may name the view component.
    EXPECT_EQ(mView->FindDeviceComponent("View Component"), &mView->GetViewComp());

    // A second load replaces the first: one builder, one connection from the toolbar per panel it
    // opens (the shortcuts, "About").
    ASSERT_TRUE(mView->BuildDeviceGui(mFolder / "gui.xml"));
    SmartComponent* toolbar = mView->FindBaseComponent("Tessaro Toolbar");
    // Two connections and seven children after two builds; leftovers from the first build would
    // make them four and fourteen.
    EXPECT_EQ(deviceView->ConnectionCount(toolbar), 2);
    EXPECT_EQ(deviceView->getNumChildComponents(), 7);

    mView->UnloadDeviceGui();
    EXPECT_EQ(mView->GetDeviceBuilder(), nullptr);
    EXPECT_EQ(deviceView->getNumChildComponents(), 0);
    EXPECT_EQ(deviceView->ConnectionCount(toolbar), 0);
}

TEST_F(TessaroViewTest, ADeviceGuiWithoutADeviceViewOrThatDoesNotBuildIsALoggedFailure)
{
    const std::string device = Write("gui.xml", kTessaroDeviceGui);
    ASSERT_TRUE(mView->BuildBaseGui(Write("plain.xml", R"(<components w="100" h="100"/>)")));
    EXPECT_FALSE(mView->BuildDeviceGui(device));
    EXPECT_EQ(mView->GetDeviceBuilder(), nullptr);
    EXPECT_EQ(mLog.LinesWith("Build ui failed for file " + device).size(), 1u);

    ASSERT_TRUE(mView->BuildBaseGui(Write("gui_base.xml", kTessaroBaseGui)));
    const std::string broken = Write("broken.xml", "<components><unknown-element title=\"x\"/></components>");
    EXPECT_FALSE(mView->BuildDeviceGui(broken));
    // The log is not cleared between the two failures, so this count takes in both of them.
    EXPECT_EQ(mLog.LinesWith("Condition failed  => isGuiValid").size(), 2u);
    EXPECT_EQ(mLog.LinesWith("Build ui failed for file " + broken).size(), 1u);
    EXPECT_TRUE(mView->GetDeviceGuiPath().empty());
}

TEST_F(TessaroViewTest, KeyboardShortcutsPressTheirButtons)
{
    Load();
    PressCounter io;
    PressCounter preferences;
    ASSERT_TRUE(io.Follow(Device("IO Button")));
    ASSERT_TRUE(preferences.Follow(Device("Preferences Button")));

    // The press counts are running totals over the whole table, so the order of the rows matters:
    // the first Ctrl and '1' brings io to 1, where it stays, and the comma later adds the only
    // press of preferences. A key is used when the view knows the shortcut, even if the GUI has no
    // such button; Ctrl with '7' or 'Q' is not used at all.
    struct Case {
        int code;
        int modifiers;
        bool used;
        int ioPresses;
        int preferencePresses;
    };
    const Case cases[] = {
        {'1', kCtrl, true, 1, 0},  {'1', juce::ModifierKeys::altModifier, false, 1, 0},
        {'6', kCtrl, true, 1, 0},  // no "Immersive Button" here
        {'7', kCtrl, false, 1, 0}, {',', kCtrl, true, 1, 1},
        {'S', kCtrl, true, 1, 1},  // no "Presets_Save" here
        {'Q', kCtrl, false, 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Key(c.code, c.modifiers), c.used) << static_cast<char>(c.code);
        EXPECT_EQ(io.presses, c.ioPresses) << static_cast<char>(c.code);
        EXPECT_EQ(preferences.presses, c.preferencePresses) << static_cast<char>(c.code);
    }
}

TEST_F(TessaroViewTest, ShiftAltSThenShiftAltNShowsTheSerialNumberEditor)
{
    Load();
    SmartComponent& editor = Device("SN Edit Container");
    EXPECT_FALSE(Key('N', kShiftAlt));
    EXPECT_FALSE(editor.isVisible());

    EXPECT_TRUE(Key('S', kShiftAlt));
    EXPECT_TRUE(Key('N', kShiftAlt));
    EXPECT_TRUE(editor.isVisible());
    editor.setVisible(false);
    EXPECT_TRUE(Key('N', kShiftAlt));  // the flag stays set
    EXPECT_TRUE(editor.isVisible());

    // Any other key clears it.
    editor.setVisible(false);
    // Ctrl and 'S' is a shortcut in its own right, so it is used, yet it clears the flag as well;
    // Shift+Alt+S has to be typed again before the editor can be shown.
    EXPECT_TRUE(Key('S', kCtrl));
    EXPECT_FALSE(Key('N', kShiftAlt));
    EXPECT_FALSE(editor.isVisible());
}

TEST_F(TessaroViewTest, EscapeAndCtrlAReachOnlyTheMixersThatAreShowing)
{
    Load();
    SmartComponent& deviceView = *mView->FindBaseComponent("Device View");
    // The mixers join the device GUI: they go with it.
    const auto add = [&](const std::string& name) {
        auto mixer = std::make_unique<FakeMixer>(name);
        deviceView.addAndMakeVisible(mixer.get());
        // Registers the mixer under its name in the device builder, as it was not built from the
        // XML. The pointer is read before the move below, which leaves the unique_ptr empty.
        mView->GetDeviceBuilder()->GetShared().components[name] = {mixer.get(), mixer.get(), mixer.get()};
        return static_cast<FakeMixer*>(deviceView.AddOwnedChild(std::move(mixer)));
    };
    FakeMixer& main = *add("Main Mixer Channels");
    FakeMixer& cue = *add("Cue Mixer Channels");
    cue.setVisible(false);

    EXPECT_TRUE(Key(juce::KeyPress::escapeKey, juce::ModifierKeys::shiftModifier));
    EXPECT_EQ(main.selection, "none");
    EXPECT_EQ(cue.selection, "unchanged");
    EXPECT_TRUE(Key('A', kCtrl));
    EXPECT_EQ(main.selection, "all");
    EXPECT_EQ(cue.selection, "unchanged");
}

TEST_F(TessaroViewTest, UpgradeButtonsFollowTheProductState)
{
    Load();
    struct Case {
        int state;
        bool flag;
        bool latest;
        bool firmware;
    };
    // The flag decides state 8: off disables both buttons, on enables both. With the flag set,
    // state 9 leaves only the latest upgrade enabled and state 0 only the firmware upgrade. An
    // enabling row follows disabling ones, so a call has to switch buttons back on too and not
    // merely off.
    const Case cases[] = {{2, false, true, true},    {5, false, true, true}, {4, true, false, false},
                          {8, false, false, false},  {8, true, true, true},  {9, true, true, false},
                          {10, false, false, false}, {0, true, false, true}};
    for (const Case& c : cases) {
        mView->UpdateUpgradeButtons(c.state, c.flag);
        EXPECT_EQ(Device("Upgrade Latest Button").isEnabled(), c.latest) << c.state;
        EXPECT_EQ(Device("Firmware Upgrade Button").isEnabled(), c.firmware) << c.state;
    }
}

TEST_F(TessaroViewTest, TheFirmwareWarningIsForThe0xE502Only)
{
    Load();
    SmartComponent& label = Device("Firmware Warning Label");
    mView->ShowFirmwareWarning(USB::UniqueDeviceIdentifier(0x7E55, 0xE504, "u"));
    EXPECT_EQ(label.Text().GetText(), "old");
    mView->ShowFirmwareWarning(USB::UniqueDeviceIdentifier(0x7E55, 0xE502, "u"));
    EXPECT_THAT(label.Text().GetText(), HasSubstr("power supply is connected"));
    EXPECT_EQ(label.Text().GetFitMode(), JuceVelmaraLib::TextDrawable::MultiLine);
}

TEST_F(TessaroViewTest, TheNoDevicePanelCoversTheDeviceAreaUntilTheBaseGuiGoes)
{
    Load();
    SmartComponent& panel = *mView->FindBaseComponent("No Device");
    mView->ShowNoDevice(true, "Connect your unit");
    EXPECT_TRUE(panel.isVisible());
    EXPECT_EQ(panel.getBounds(), juce::Rectangle<int>(0, 40, 800, 560));
    SmartComponent& label = *panel.FindOwnedChild("No Device Label");
    EXPECT_EQ(label.Text().GetText(), "Connect your unit");
    // The centre of the 800 by 560 panel in its own coordinates. The XML puts the 200 by 20 label
    // at the top left, with its centre at 100, 10, so the view has to move it.
    EXPECT_EQ(label.getBounds().getCentre(), juce::Point<int>(400, 280));
    mView->ShowNoDevice(false, "");
    EXPECT_FALSE(panel.isVisible());

    mView->UnloadDeviceGui();
    mView->UnloadBaseGui();
    EXPECT_EQ(mView->GetViewComp().getNumChildComponents(), 0);
    mView->ShowNoDevice(true, "ignored");  // nothing left to show
}

TEST_F(TessaroViewTest, TheE504ControllerHooksReachTheDeviceGui)
{
    const std::string withSettings = DeviceGuiWith(
        R"(<toplevel title="Settings Window" x="0" y="0" w="100" h="100" close-on-click="1" close-on-escape="1"/>)");
    ASSERT_TRUE(mView->BuildBaseGui(Write("gui_base.xml", kTessaroBaseGui)));
    ASSERT_TRUE(mView->BuildDeviceGui(Write("gui.xml", withSettings)));
    mView->addToDesktop(0);
    mView->setVisible(true);

    TS4::ITessaro4Ui& hooks = *mView;
    hooks.SetComponentEnabled("Preferences Tab", false);
    EXPECT_FALSE(Device("Preferences Tab").isEnabled());
    hooks.SetComponentEnabled("Absent Tab", false);

    // Throws std::bad_cast, which fails the test, if the toplevel element did not become a
    // top-level component.
    auto& settings = dynamic_cast<JuceVelmaraLib::ATopLevelComponent&>(Device("Settings Window"));
    // With both close attributes given in the XML the two lowest flag bits are set, the pair that
    // the hook clears and sets below.
    ASSERT_EQ(settings.GetFlags() & 3, 3);
    hooks.SetSettingsWindowFlags(false);
    EXPECT_EQ(settings.GetFlags() & 3, 0);
    hooks.SetSettingsWindowFlags(true);
    EXPECT_EQ(settings.GetFlags() & 3, 3);
    EXPECT_TRUE(settings.isVisible());  // hidden and shown again
}

// The 0xE504 controller reads on its job thread what the view published on the GUI thread.
TEST_F(TessaroViewTest, TheControllerLearnsWhetherTheSpeakersLevelShowsWhileTheDeviceGuiIsLoaded)
{
    CreateController();
    const ShowingComponents& showing = mController->GetShowingComponents();
    const std::string gui = Write(
        "gui.xml",
        DeviceGuiWith(R"(<smartcomponent title="Speakers A Output Level" x="0" y="150" w="50" h="20"/>)"));
    ASSERT_TRUE(mView->BuildBaseGui(Write("gui_base.xml", kTessaroBaseGui)));
    ASSERT_TRUE(mView->BuildDeviceGui(gui));
    // A component without a window is not showing even if it is visible, so a successful build
    // alone does not publish it as showing.
    EXPECT_FALSE(showing.IsShowing(TS4::kSpeakersAOutputLevel));  // no window yet

    // Looks the component up on each call, because the unload and rebuild steps replace it and a
    // kept reference would dangle.
    const auto speakers = [this]() -> SmartComponent& { return Device(TS4::kSpeakersAOutputLevel); };
    const auto deviceView = [this]() -> SmartComponent& { return *mView->FindBaseComponent("Device View"); };
    struct Step {
        const char* what;
        std::function<void()> act;
        bool showing;
    };
    // Each step starts from the state the one before it left, so steps cannot be freely reordered
    // or dropped. Deleting the children comes last, as nothing rebuilds them afterwards. Hiding
    // "Device View" counts as hiding the level inside it, though the level's own visible flag
    // stays on.
    const Step steps[] = {
        {"on the desktop",
         [&] {
             mView->addToDesktop(0);
             mView->setVisible(true);
         },
         true},
        {"hidden", [&] { speakers().setVisible(false); }, false},
        {"shown", [&] { speakers().setVisible(true); }, true},
        {"its device view hidden", [&] { deviceView().setVisible(false); }, false},
        {"its device view shown", [&] { deviceView().setVisible(true); }, true},
        {"the window gone (seen at the next check)",
         [&] {
             // Losing the window is not published at once, so this step runs the message loop
             // until it is; every other step is checked straight after acting.
             mView->removeFromDesktop();
             JuceVelmaraLib::Testing::PumpMessagesUntil(
                 [&] { return !showing.IsShowing(TS4::kSpeakersAOutputLevel); });
         },
         false},
        {"the window back", [&] { mView->addToDesktop(0); }, true},
        {"the device GUI unloaded", [&] { mView->UnloadDeviceGui(); }, false},
        {"built again", [&] { ASSERT_TRUE(mView->BuildDeviceGui(gui)); }, true},
        {"the controller cleared", [&] { mView->ClearController(); }, false},
        {"a controller set", [&] { mView->SetController(mController.get()); }, true},
        {"deleted", [&] { deviceView().DeleteOwnedChildren(); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(showing.IsShowing(TS4::kSpeakersAOutputLevel), step.showing);
    }
}

TEST_F(TessaroViewTest, WindowSizeStepsStopAtBothEnds)
{
    CreateController();
    const USBParameter& size = mController->Parameters().GetParam(std::string("BASE_Size"));
    // One resolution per window size the parameter offers, the reference (full size) last.
    ASSERT_GE(size.mItems.size(), 2u);
    // Item names double as resolution names, because the view's current resolution is compared
    // with them later. The sizes are all 800 by 600, so only the names tell the steps apart.
    std::string resolutions = "<resolutions>";
    for (const std::string& name : size.mItems)
        resolutions += "<res name=\"" + name + "\" w=\"800\" h=\"600\"/>";
    ASSERT_TRUE(mView->BuildBaseGui(Write("gui_base.xml", resolutions + "</resolutions>" + kTessaroBaseGui)));
    const auto step = [this] {
        const USBParameter& current = mController->Parameters().GetParam(std::string("BASE_Size"));
        // Turns the stored value into the index of the size, 0 for the first item and "last" for
        // the final one.
        return current.GetScaledValue(current.mValue.GetFloat());
    };
    const auto last = static_cast<float>(size.mItems.size() - 1);
    // Starting one above the smallest, the first '-' reaches 0 and the second stays there, yet the
    // key still counts as used.
    mView->SetSizeIndex(1);
    EXPECT_TRUE(Key('-', kCtrl));
    EXPECT_EQ(step(), 0.0f);
    EXPECT_TRUE(Key('-', kCtrl));  // the smallest already
    EXPECT_EQ(step(), 0.0f);
    EXPECT_TRUE(Key('+', kCtrl));
    EXPECT_EQ(step(), 1.0f);
    EXPECT_EQ(mView->GetCurrentResolution(), size.mItems[1]);
    // Cannot wrap below zero, as at least two items were asserted: with two, "last" is 1 and the
    // start index 0.
    mView->SetSizeIndex(static_cast<unsigned>(last) - 1);
    EXPECT_TRUE(Key(juce::KeyPress::numberPadAdd, kCtrl));
    EXPECT_EQ(step(), last);
    EXPECT_TRUE(Key('+', kCtrl));  // the largest already
    EXPECT_EQ(step(), last);
    EXPECT_EQ(mView->GetCurrentResolution(), size.mItems.back());
}

TEST_F(TessaroViewTest, TheSizeKeysTypedOnTheKeyboardStepTheWindowSize)
{
    JuceVelmaraLib::Testing::RealKeyboard keyboard;
    if (!keyboard.IsOpen())
        GTEST_SKIP() << "needs a display";
    CreateController();
    const USBParameter& size = mController->Parameters().GetParam(std::string("BASE_Size"));
    ASSERT_GE(size.mItems.size(), 3u);
    std::string resolutions = "<resolutions>";
    for (const std::string& name : size.mItems)
        resolutions += "<res name=\"" + name + "\" w=\"800\" h=\"600\"/>";
    ASSERT_TRUE(mView->BuildBaseGui(Write("gui_base.xml", resolutions + "</resolutions>" + kTessaroBaseGui)));
    mView->addToDesktop(juce::ComponentPeer::windowHasTitleBar);
    mView->setVisible(true);
    mView->SetSizeIndex(0);
    // Typed keys go to the focused window, so focus is requested again on each pass until the
    // window reports it; typing earlier would lose the keys.
    ASSERT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([this] {
        mView->grabKeyboardFocus();
        return mView->getPeer() != nullptr && mView->getPeer()->isFocused();
    })) << "the window has the keyboard";
    // The keys arrive through the message loop, so the result is waited for and not read at once.
    const auto resolution = [this](const std::string& expected) {
        return JuceVelmaraLib::Testing::PumpMessagesUntil(
            [&] { return mView->GetCurrentResolution() == expected; });
    };
    // The expected index carries over from row to row, starting from 0: '+' gives 1, the keypad's
    // '+' gives 2, and '-' goes back to 1.
    const struct {
        const char* what;
        std::vector<std::string> keys;
        std::size_t index;
    } cases[] = {
        {"Ctrl and '+' typed as Shift and '=', as on a US keyboard", {"Control_L", "Shift_L", "equal"}, 1},
        {"Ctrl and the keypad's '+'", {"Control_L", "KP_Add"}, 2},
        {"Ctrl and '-'", {"Control_L", "minus"}, 1},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        keyboard.TypeChord(entry.keys);
        EXPECT_TRUE(resolution(size.mItems[entry.index])) << mView->GetCurrentResolution();
    }
}

TEST_F(TessaroViewTest, AShortcutThatFailsIsLoggedAndStillUsed)
{
    ASSERT_TRUE(mView->BuildBaseGui(Write("gui_base.xml", kTessaroBaseGui)));
    // A controller without the application parameters has no "BASE_Size".
    auto gui = std::make_unique<TestDoubles::ManualGuiDispatcher>();
    // The view is handed the address of this local object and outlives it, so ClearController has
    // to run before the test returns.
    TessaroController bare({0xE504}, 0, TessaroController::Services{std::move(gui), mProcesses, mPrompts},
                           false);
    mView->SetController(&bare);
    // The failure does not escape from keyPressed: the key still counts as used, and exactly one
    // line is logged.
    EXPECT_TRUE(Key('+', kCtrl));
    EXPECT_EQ(mLog.LinesWith("failed").size(), 1u);
    mView->ClearController();
}

}  // namespace
}  // namespace Velmara::Tessaro
