// The 0xE520 rack's setup pages in the application, on its simulated unit, driven by mouse and key
// events: the presets the unit stores (store, recall, rename, the names the unit reports, the current
// preset's row with its edit mark and dropdowns), the MIDI mix control assignments, learn and bank
// size, and each setup page shown without an error. With $TESSARO_SCREENSHOT_DIR set, each page is
// saved there as "TSRack16-<page>.png", the current preset's recall dropdown open as
// "TSRack16-PresetRecall.png".

#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxControlled.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"
#include "simulator/models/Rack16Layout.h"
#include "simulator/models/Rack16Panel.h"
#include "tscc/src/Application/testing/DeviceViewFixture.h"
#include "tscc/src/StateControllers/TsRack16/Ts16Records.h"
#include "tscc/src/gui/TessaroPresetComponent.h"
#include "tscc/src/gui/TessaroView.h"
#include "tscc/src/gui/routing/MatrixHeaderTextBox.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace Velmara::Tessaro::RackSetupViewTest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::SyntheticMouse;
namespace Rack = Simulator::Rack16;

constexpr std::uint8_t kSetParam = 0x10;  // + the record's state id
constexpr std::uint8_t kSetText = 0x18;   // + the record's state id
constexpr std::uint8_t kGetState = 0x80;  // + the record's state id
constexpr std::uint8_t kPreset = 0x48;    // wValue 1 store, 0 recall; wIndex the slot
constexpr std::uint16_t kMixLevelField = 36;
constexpr std::uint16_t kFirstPresetNameField = 10;  // globals, user slot n at 9 + n
constexpr std::uint16_t kMidiLearnField = 14;        // volatiles
constexpr std::uint16_t kStripFaderAssignment = 20;  // globals, sub index = strip

// A vendor request the unit received, as the rack's protocol tests state it.
struct UnitRequest {
    std::uint8_t request;
    std::uint16_t wValue;
    std::uint16_t wIndex;
    std::vector<std::uint8_t> data;
    bool operator==(const UnitRequest&) const = default;
};

std::ostream& operator<<(std::ostream& out, const UnitRequest& request)
{
    out << "{request " << int{request.request} << " wValue " << request.wValue << " wIndex " << request.wIndex
        << " [";
    for (std::uint8_t byte : request.data)
        out << ' ' << int{byte};
    return out << " ]}";
}

std::vector<std::uint8_t> TextWithNul(const std::string& text)
{
    std::vector<std::uint8_t> bytes(text.begin(), text.end());
    bytes.push_back(0);
    return bytes;
}

// Whether a component was shown while it was watched: the loading screen is up for a second, which
// one slow repaint between two looks of the test could hide.
class OpeningRecorder : public juce::ComponentListener {
public:
    explicit OpeningRecorder(juce::Component& component) : mComponent(component)
    {
        mComponent.addComponentListener(this);
    }
    ~OpeningRecorder() override { mComponent.removeComponentListener(this); }
    OpeningRecorder(const OpeningRecorder&) = delete;
    OpeningRecorder& operator=(const OpeningRecorder&) = delete;

    bool Opened() const { return mOpened; }

private:
    void componentVisibilityChanged(juce::Component& component) override
    {
        mOpened = mOpened || component.isVisible();
    }

    juce::Component& mComponent;
    bool mOpened = false;
};

class RackSetupView : public Testing::DeviceViewFixture {
protected:
    RackSetupView() : DeviceViewFixture("TSRack16") {}

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DeviceViewFixture::SetUp());
        harness.Sim().ClearRequests();
    }

    // The unit's vendor writes with the request code since the requests were last cleared.
    std::vector<UnitRequest> Received(std::uint8_t code) const
    {
        std::vector<UnitRequest> received;
        for (const Simulator::SimRequest& request : harness.Requests())
            if (request.kind == USB::DriverRequestKind::Vendor && request.request == code &&
                request.operation == "ClassVendorRequestOut")
                received.push_back({request.request, request.wValue, request.wIndex, request.data});
        return received;
    }
    // The Midi page's bank size box.
    JuceVelmaraLib::TextBox& BankSizeBox()
    {
        return dynamic_cast<JuceVelmaraLib::TextBox&>(harness.Get("Midi Bank Size"));
    }
    // Waits until the box's editor shows the text.
    bool Shows(JuceVelmaraLib::TextBox& box, const std::string& text)
    {
        return harness.PumpUntil([&] { return box.GetEditor().getText().toStdString() == text; });
    }
    bool WaitForLast(const UnitRequest& expected)
    {
        return harness.PumpUntil([&] {
            const std::vector<UnitRequest> received = Received(expected.request);
            return !received.empty() && received.back() == expected;
        });
    }

    // Clicks a preset button, or presses the keys, and waits until its request reached the unit and
    // the loading screen it brings up (over every control) has come and gone.
    void PressPresetButton(const std::string& title)
    {
        ExpectPresetRequest([&] { Click(title); });
    }
    void ExpectPresetRequest(const std::function<void()>& press)
    {
        const std::size_t before = Received(kPreset).size();
        juce::Component& screen = harness.Get("Loading UI Screen");
        const OpeningRecorder opening(screen);
        press();
        ASSERT_TRUE(harness.PumpUntil([&] {
            return opening.Opened() && !screen.isVisible() &&
                   harness.ValueOf("BASE_Show_Loading_Screen") == 0.0f && Received(kPreset).size() > before;
        })) << harness.LogText();
    }
    // Types the text into the box and waits until the box has taken it.
    void Enter(const std::string& title, const std::string& text)
    {
        harness.TypeInto(title, text);
        auto& box = dynamic_cast<JuceVelmaraLib::TextBox&>(harness.Get(title));
        ASSERT_TRUE(harness.PumpUntil([&] { return box.GetCommittedText() == text; }))
            << title << ": " << box.GetCommittedText() << "\n"
            << harness.LogText();
    }
    bool Shows(const std::string& title, const std::string& text)
    {
        return harness.PumpUntil([&] { return harness.TextOf(title) == text; });
    }
    // Clicks the dropdown's button and waits until the dropdown shows.
    void OpenDropdown(const std::string& button, const std::string& dropdown)
    {
        Click(button);
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get(dropdown).isShowing(); })) << dropdown;
    }
    bool ButtonIsOn(const std::string& title)
    {
        return dynamic_cast<JuceVelmaraLib::Button&>(harness.Get(title)).GetToggleState();
    }
    std::optional<std::string> UnitText(std::uint16_t field)
    {
        return Rack::GetText(harness.Sim(), serial, Rack::GlobalsState, field);
    }
};

// The unit's preset slots, a suite of their own so that each suite's run stays short.
class RackPresetSlots : public RackSetupView {};

TEST_F(RackPresetSlots, StoredInSlotThreeAndRecalledTheMixComesBack)
{
    ASSERT_TRUE(harness.View().keyPressed(juce::KeyPress('2', juce::ModifierKeys::ctrlModifier, 0), nullptr));
    DragToTheEnd("Main 1 Fader", true);
    ASSERT_TRUE(WaitForLast({kSetParam + Rack::MainState, kMixLevelField, 0, {0x00, 0x06}}))
        << harness.LogText();

    ASSERT_NO_FATAL_FAILURE(OpenPage("Presets Button", "Presets Page"));
    harness.Sim().ClearRequests();
    ASSERT_NO_FATAL_FAILURE(PressPresetButton("Preset Slot 3 Store"));
    EXPECT_TRUE(harness.PumpUntil([this] { return harness.ValueOf("CurrentPreset") == 3.0f; }));
    // The name; the mark may come back with a write of the drag that reached the unit after the store.
    EXPECT_TRUE(harness.PumpUntil([this] {
        return dynamic_cast<TessaroPresetComponent&>(harness.Get("Presets")).GetPresetName() == "Preset 3";
    })) << harness.TextOf("Presets_Name");

    // Moved on the unit, the fader shows the unit's level until the recall.
    ASSERT_TRUE(Rack::SetPanelValue(harness.Sim(), serial, Rack::MainState, kMixLevelField, 0, 0xFA00));
    ASSERT_TRUE(harness.PumpUntil([this] { return harness.SliderValueText("Main 1 Fader") == "-6.0 dB"; }));

    ASSERT_NO_FATAL_FAILURE(PressPresetButton("Preset Slot 3 Recall"));
    EXPECT_TRUE(harness.PumpUntil([this] { return harness.SliderValueText("Main 1 Fader") == "6.0 dB"; }))
        << harness.SliderValueText("Main 1 Fader") << "\n"
        << harness.LogText();
    EXPECT_EQ(Rack::GetValue(harness.Sim(), serial, Rack::MainState, kMixLevelField, 0), 0x0600);
    EXPECT_THAT(Received(kPreset),
                ElementsAre(UnitRequest{kPreset, 1, 3, {0}}, UnitRequest{kPreset, 0, 3, {0}}));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackPresetSlots, TheFactoryRecallAndCtrlSStoreTheirSlots)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage("Presets Button", "Presets Page"));
    ASSERT_NO_FATAL_FAILURE(PressPresetButton("Preset Slot 8 Recall"));
    ASSERT_TRUE(Shows("Presets_Name", "Preset 8"));
    // The current slot is framed, the others are not.
    EXPECT_TRUE(harness.PumpUntil([this] { return harness.Get("Preset Slot 8").HasBorder(); }));
    EXPECT_FALSE(harness.Get("Preset Slot 1").HasBorder());
    // Ctrl+S stores the current slot.
    ASSERT_NO_FATAL_FAILURE(ExpectPresetRequest([this] {
        EXPECT_TRUE(
            harness.View().keyPressed(juce::KeyPress('S', juce::ModifierKeys::ctrlModifier, 0), nullptr));
    }));
    ASSERT_NO_FATAL_FAILURE(OpenDropdown("Presets_LoadAs", "Presets_LoadAsCombo"));
    ASSERT_NO_FATAL_FAILURE(PressPresetButton("Preset Factory Recall"));
    EXPECT_TRUE(Shows("Presets_Name", "Factory"));
    EXPECT_TRUE(harness.PumpUntil([this] { return !harness.Get("Preset Slot 8").HasBorder(); }));
    EXPECT_THAT(Received(kPreset),
                ElementsAre(UnitRequest{kPreset, 0, 8, {0}}, UnitRequest{kPreset, 1, 8, {0}},
                            UnitRequest{kPreset, 0, 0, {0}}));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackPresetSlots, TheCurrentPresetsRowMarksItsEditsAndStoresAndRecallsThroughItsDropdowns)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage("Presets Button", "Presets Page"));
    // The factory preset keeps its name and cannot be stored again.
    ASSERT_TRUE(Shows("Presets_Name", "Factory"));
    EXPECT_FALSE(harness.Get("Presets_Save").isEnabled());
    Click("Presets_Name");
    EXPECT_FALSE(harness.Get("Presets_EditName").isVisible());

    // "Store as..." then "Recall..." opens the one and closes the other; a slot chosen closes its grid.
    ASSERT_NO_FATAL_FAILURE(OpenDropdown("Presets_SaveAs", "Presets_SaveAsCombo"));
    ASSERT_NO_FATAL_FAILURE(OpenDropdown("Presets_LoadAs", "Presets_LoadAsCombo"));
    EXPECT_FALSE(harness.Get("Presets_SaveAsCombo").isVisible());
    EXPECT_FALSE(ButtonIsOn("Presets_SaveAs"));
    Click("Presets_LoadAs");
    EXPECT_FALSE(harness.Get("Presets_LoadAsCombo").isVisible());
    ASSERT_NO_FATAL_FAILURE(OpenDropdown("Presets_SaveAs", "Presets_SaveAsCombo"));
    ASSERT_NO_FATAL_FAILURE(PressPresetButton("Presets Store Slot 2"));
    EXPECT_FALSE(harness.Get("Presets_SaveAsCombo").isVisible());
    EXPECT_FALSE(ButtonIsOn("Presets_SaveAs"));
    EXPECT_TRUE(Shows("Presets_Name", "Preset 2"));
    EXPECT_TRUE(harness.PumpUntil([this] { return harness.Get("Presets_Save").isEnabled(); }));

    // A change of the mix marks the preset until it is stored again.
    ASSERT_TRUE(harness.View().keyPressed(juce::KeyPress('2', juce::ModifierKeys::ctrlModifier, 0), nullptr));
    DragToTheEnd("Main 1 Fader", true);
    ASSERT_NO_FATAL_FAILURE(OpenPage("Presets Button", "Presets Page"));
    EXPECT_TRUE(Shows("Presets_Name", "Preset 2 *")) << harness.TextOf("Presets_Name");
    ASSERT_NO_FATAL_FAILURE(PressPresetButton("Presets_Save"));
    EXPECT_TRUE(Shows("Presets_Name", "Preset 2")) << harness.TextOf("Presets_Name");

    ASSERT_NO_FATAL_FAILURE(OpenDropdown("Presets_LoadAs", "Presets_LoadAsCombo"));
    SaveWindowIfAsked("TSRack16-PresetRecall.png");
    ASSERT_NO_FATAL_FAILURE(PressPresetButton("Preset Factory Recall"));
    EXPECT_TRUE(Shows("Presets_Name", "Factory"));
    EXPECT_FALSE(ButtonIsOn("Presets_LoadAs"));
    EXPECT_TRUE(harness.PumpUntil([this] { return !harness.Get("Presets_Save").isEnabled(); }));
    EXPECT_THAT(Received(kPreset),
                ElementsAre(UnitRequest{kPreset, 1, 2, {0}}, UnitRequest{kPreset, 1, 2, {0}},
                            UnitRequest{kPreset, 0, 0, {0}}));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackPresetSlots, ARenamedSlotReachesTheUnitAndTheUnitsNamesShow)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage("Presets Button", "Presets Page"));
    EXPECT_TRUE(Shows("Preset Slot 5 Name", "Preset 5"));
    const std::uint16_t slot5 = kFirstPresetNameField + 4;

    ASSERT_NO_FATAL_FAILURE(Enter("Preset Slot 5 Name", "Vocals"));
    EXPECT_TRUE(WaitForLast({kSetText + Rack::GlobalsState, slot5, 0, TextWithNul("Vocals")}))
        << harness.LogText();
    EXPECT_EQ(UnitText(slot5), "Vocals");

    // A name the unit changes shows in its slot, and as the current slot's name once recalled.
    ASSERT_TRUE(Rack::SetPanelText(harness.Sim(), serial, Rack::GlobalsState, slot5, "Drums"));
    EXPECT_TRUE(Shows("Preset Slot 5 Name", "Drums"));
    ASSERT_NO_FATAL_FAILURE(PressPresetButton("Preset Slot 5 Recall"));
    EXPECT_TRUE(Shows("Presets_Name", "Drums"));

    // The current slot's name, clicked and typed in place, renames that slot.
    Click("Presets_Name");
    ASSERT_TRUE(harness.PumpUntil([this] { return harness.Get("Presets_EditName").isShowing(); }));
    ASSERT_NO_FATAL_FAILURE(Enter("Presets_EditName", "Keys"));
    EXPECT_TRUE(WaitForLast({kSetText + Rack::GlobalsState, slot5, 0, TextWithNul("Keys")}))
        << harness.LogText();
    EXPECT_TRUE(Shows("Preset Slot 5 Name", "Keys"));
    EXPECT_TRUE(Shows("Presets_Name", "Keys"));
    EXPECT_FALSE(harness.Get("Presets_EditName").isVisible());
    EXPECT_EQ(UnitText(slot5), "Keys");
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
    // The slot's name, changed on the parameter worker, was shown from the message thread.
    EXPECT_THAT(harness.JuceAssertions(), IsEmpty());
}

// A name retyped after Ctrl+A while the window is activated during the edit (as when a click into
// the inactive window starts it) reaches the unit whole; afterwards the window's shortcuts work.
TEST_F(RackPresetSlots, ANameRetypedAfterCtrlAReachesTheUnit)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage("Presets Button", "Presets Page"));
    auto& box = dynamic_cast<JuceVelmaraLib::TextBox&>(harness.Get("Preset Slot 5 Name"));
    ASSERT_TRUE(Shows("Preset Slot 5 Name", "Preset 5"));
    juce::ComponentPeer& window = *box.getPeer();
    const auto type = [&](const std::string& text) {
        for (const char key : text)
            window.handleKeyPress(juce::KeyPress(key, {}, static_cast<juce::juce_wchar>(key)));
    };
    // The click leaves the caret after the name.
    Click("Preset Slot 5 Name");
    ASSERT_TRUE(harness.PumpUntil([&] { return box.IsEditing() && box.GetEditor().hasKeyboardFocus(true); }));
    type("Voc");
    window.handleFocusGain();
    window.handleKeyPress(juce::KeyPress('a', juce::ModifierKeys::commandModifier, 0));
    EXPECT_EQ(box.GetEditor().getHighlightedText().toStdString(), "Preset 5Voc");
    type("Keys");
    window.handleKeyPress(juce::KeyPress(juce::KeyPress::returnKey));
    const std::uint16_t slot5 = kFirstPresetNameField + 4;
    EXPECT_TRUE(WaitForLast({kSetText + Rack::GlobalsState, slot5, 0, TextWithNul("Keys")}))
        << UnitText(slot5).value_or("");
    EXPECT_TRUE(Shows("Preset Slot 5 Name", "Keys"));

    ASSERT_TRUE(harness.PumpUntil([&] { return !box.IsEditing(); }));
    window.handleKeyPress(juce::KeyPress('5', juce::ModifierKeys::commandModifier, 0));
    EXPECT_TRUE(harness.PumpUntil([this] { return harness.Get("Midi Page").isShowing(); }));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackSetupView, AMidiChannelDraggedInTheViewReachesTheUnitAsItsAssignment)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage("Midi Button", "Midi Page"));
    DragToTheEnd("Midi STRIPFADER_2 Channel", true);
    // Channel 15, type 0, value 0 packed in strip 2's fader assignment.
    EXPECT_TRUE(WaitForLast({kSetParam + Rack::GlobalsState, kStripFaderAssignment, 2, {0x00, 0x0F}}))
        << harness.LogText();
    EXPECT_EQ(harness.SliderValueText("Midi STRIPFADER_2 Channel"), "15");
    EXPECT_EQ(Rack::GetValue(harness.Sim(), serial, Rack::GlobalsState, kStripFaderAssignment, 2), 0x0F00);
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackSetupView, ALearnSwitchArmsLearningOfItsControlOnTheUnit)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage("Midi Button", "Midi Page"));
    Click("Midi Learn STRIP2_SOLO");
    // Learning on (bit 8), strip 2 (section 2), solo (control 3).
    EXPECT_TRUE(WaitForLast({kSetParam + Rack::VolatilesState, kMidiLearnField, 0, {0x23, 0x01}}))
        << harness.LogText();
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// The MIDI controller's bank buttons move the unit to the third bank of eight positions: the main
// mixer, opened after (its strips built then), shows the eight halves 17 to 24 that the controller
// now drives, each marked; the marks follow the next bank.
TEST_F(RackSetupView, TheUnitsMidiBankScrollsTheMainMixerToItsStrips)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage("Midi Button", "Midi Page"));
    harness.Choose("Midi Source 4", "DIN");
    ASSERT_TRUE(harness.PumpUntil([this] { return harness.ValueOf("MidiMixCtlEnabled") == 1.0f; }));
    ASSERT_TRUE(Rack::SetPanelValue(harness.Sim(), serial, Rack::GlobalsState,
                                    Ts16Fw::iMIDIMIXCTLCHANNELSPERBANK, 0, 8));
    ASSERT_TRUE(harness.PumpUntil([this] { return harness.ValueOf("MidiMixCtlChannelsPerBank") == 8.0f; }))
        << harness.ValueOf("MidiMixCtlChannelsPerBank");
    ASSERT_TRUE(
        Rack::SetPanelValue(harness.Sim(), serial, Rack::GlobalsState, Ts16Fw::iMIDIMIXCTLBANKINDEX, 0, 2));
    ASSERT_TRUE(harness.PumpUntil([this] { return harness.ValueOf("MidiMixCtlBankIndex") == 2.0f; }))
        << harness.ValueOf("MidiMixCtlBankIndex");

    ASSERT_NO_FATAL_FAILURE(OpenPage("Main Mixer Button", "Main Mixer Page"));
    auto& scroll = dynamic_cast<JuceVelmaraLib::ZoomableComponent&>(harness.Get("Main Mixer Scroll"));
    juce::Viewport& viewport = scroll.GetViewport();
    const auto area = [&](const std::string& strip) {
        juce::Component& component = harness.Get(strip);
        return viewport.getViewedComponent()->getLocalArea(&component, component.getLocalBounds());
    };
    const juce::Rectangle<int> shown = viewport.getViewArea();
    // Positions count the shown halves: the bank is halves 17 to 24, strips 9 to 12.
    EXPECT_TRUE(shown.contains(area("Main 17 Strip"))) << shown.toString() << " strip 9";
    EXPECT_TRUE(shown.contains(area("Main 23 Strip"))) << shown.toString() << " strip 12";
    EXPECT_FALSE(shown.intersects(area("Main 1 Strip"))) << "strip 1 scrolled out of view";
    const auto marked = [this](int first, int last) {
        for (int half = first - 1; half <= last + 1; ++half) {
            const bool driven = first <= half && half <= last;
            if (harness.Get("Main " + std::to_string(half) + " Midi Mark").isShowing() != driven)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(marked(17, 24));

    ASSERT_TRUE(
        Rack::SetPanelValue(harness.Sim(), serial, Rack::GlobalsState, Ts16Fw::iMIDIMIXCTLBANKINDEX, 0, 1));
    EXPECT_TRUE(harness.PumpUntil([&] { return marked(9, 16); }));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackSetupView, TheBankSizeIsTypedAsANumberAndShownBetweenItsNameAndItsUnit)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage("Midi Button", "Midi Page"));
    JuceVelmaraLib::TextBox& box = BankSizeBox();
    const auto shows = [&](const std::string& text) { return Shows(box, text); };
    // The unit starts with no count: the nearest choice shows, after the box's name.
    EXPECT_TRUE(shows("Bank size 1 ch")) << box.GetEditor().getText();

    // A click puts the box into editing with the bare value, the caret after it; a digit typed after
    // the 1 asks for 15 strips per bank, which the box holds to the largest choice.
    Click("Midi Bank Size");
    ASSERT_TRUE(harness.PumpUntil([&] { return box.IsEditing() && box.GetEditor().hasKeyboardFocus(true); }));
    EXPECT_EQ(box.GetEditor().getText(), "1");
    box.getPeer()->handleKeyPress(juce::KeyPress('5', juce::ModifierKeys(), '5'));
    EXPECT_TRUE(
        WaitForLast({kSetParam + Rack::GlobalsState, Ts16Fw::iMIDIMIXCTLCHANNELSPERBANK, 0, {0x08, 0x00}}))
        << harness.LogText();
    EXPECT_TRUE(harness.PumpUntil([this] { return harness.ValueOf("MidiMixCtlChannelsPerBank") == 8.0f; }));
    box.getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::returnKey));
    EXPECT_TRUE(shows("Bank size 8 ch")) << box.GetEditor().getText();

    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// The count is typed into the emptied box, reaches the unit while the edit goes on and shows with
// its unit after Return. (A change made on the unit within
// the echo hold after the write is not shown, by the rack bindings' rule, so the window cannot be
// asked to follow one at a time it does not control.)
TEST_F(RackSetupView, TheBankSizeTypedIntoTheEmptiedBoxReachesTheUnit)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage("Midi Button", "Midi Page"));
    JuceVelmaraLib::TextBox& box = BankSizeBox();
    const auto shows = [&](const std::string& text) { return Shows(box, text); };
    ASSERT_TRUE(shows("Bank size 1 ch")) << box.GetEditor().getText();
    Click("Midi Bank Size");
    ASSERT_TRUE(harness.PumpUntil([&] { return box.IsEditing() && box.GetEditor().hasKeyboardFocus(true); }));
    // The caret after the 1: Backspace empties the box, and 4 is typed into it.
    const auto press = [&](const juce::KeyPress& key, const std::string& then) {
        box.getPeer()->handleKeyPress(key);
        return harness.PumpUntil([&] { return box.GetEditor().getText().toStdString() == then; });
    };
    ASSERT_TRUE(press(juce::KeyPress(juce::KeyPress::backspaceKey), "")) << box.GetEditor().getText();
    ASSERT_TRUE(harness.PumpUntil([&] { return box.IsEditing(); })) << "emptying the box ended its edit";
    ASSERT_TRUE(press(juce::KeyPress('4', {}, '4'), "4")) << box.GetEditor().getText();
    ASSERT_TRUE(
        WaitForLast({kSetParam + Rack::GlobalsState, Ts16Fw::iMIDIMIXCTLCHANNELSPERBANK, 0, {0x04, 0x00}}))
        << "the box shows " << box.GetEditor().getText();
    EXPECT_TRUE(box.IsEditing());
    box.getPeer()->handleKeyPress(juce::KeyPress(juce::KeyPress::returnKey));
    ASSERT_TRUE(shows("Bank size 4 ch")) << box.GetEditor().getText();
    EXPECT_EQ(harness.ValueOf("MidiMixCtlChannelsPerBank"), 4.0f);
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackSetupView, EachSetupPageShowsWithNoError)
{
    struct Page {
        const char* button;
        const char* page;
        const char* shot;
    };
    // The immersive page's picture, its meters moving, is taken by its own test.
    for (const Page& page : {Page{"Presets Button", "Presets Page", "TSRack16-Presets.png"},
                             Page{"Midi Button", "Midi Page", "TSRack16-Midi.png"},
                             Page{"IO Button", "IO Page", "TSRack16-IO.png"}}) {
        ASSERT_NO_FATAL_FAILURE(OpenPage(page.button, page.page));
        SaveWindowIfAsked(page.shot);
    }
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackSetupView, TheMonitorOutputsNamesReachTheUnit)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage("Audio Matrix Button", "Audio Matrix Page"));
    const struct {
        const char* box;
        std::uint16_t field;
        const char* name;
    } outputs[] = {{"Matrix Destination Header 9", Ts16Fw::iANALOGOUTNAME9, "Mains L"},
                   {"Matrix Destination Header 12", Ts16Fw::iANALOGOUTNAME12, "Cans R"},
                   {"Matrix Destination Header 1", Ts16Fw::iANALOGOUTNAME1, "Line 1"}};
    for (const auto& output : outputs) {
        // A click on the header opens its edit box there, with the keyboard focus.
        auto& header = dynamic_cast<MatrixHeaderTextBox&>(harness.Get(output.box));
        harness.Mouse().Click(header, SyntheticMouse::Centre(header));
        ASSERT_NE(header.GetEditBox(), nullptr) << output.box;
        EXPECT_FALSE(header.GetEditBox()->getBounds().isEmpty()) << output.box;
        harness.TypeKeys(header, output.name);
        EXPECT_TRUE(harness.PumpUntil([&] {
            return Rack::GetText(harness.Sim(), serial, Rack::NamesState, output.field) == output.name;
        })) << output.box;
    }
    SaveWindowIfAsked("TSRack16-Routing.png");
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackSetupView, TheImmersiveSourceDisplayFollowsTheRouting)
{
    ASSERT_NO_FATAL_FAILURE(OpenPage("Immersive Button", "Immersive Page"));
    // Immersive channel 4 plays on analog output 1 (destination 2); the unit routes that output.
    ASSERT_TRUE(Rack::SetPanelValue(harness.Sim(), serial, Rack::MainState,
                                    Ts16Fw::iIMMERSIVECHANNELDESTINATION, 3, 2));
    for (const auto& [source, shown] :
         {std::pair<std::uint16_t, const char*>{132, "USB 5"}, {130, "USB 3"}}) {
        ASSERT_TRUE(Rack::SetPanelValue(harness.Sim(), serial, Rack::MainState,
                                        Ts16Fw::iOUTPUTSOURCESELECTION, 2, source));
        EXPECT_TRUE(Shows("Immersive Channel 4 Source Display", shown))
            << harness.TextOf("Immersive Channel 4 Source Display");
    }
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(RackPresetSlots, TheImportErrorWindowClosesWithItsOkButton)
{
    JuceVelmaraLib::DeclarativeUI::SmartComponent& window = harness.Get("Import Error Window");
    window.Show();
    ASSERT_TRUE(harness.PumpUntil([&] { return window.isShowing(); }));
    Click("Import Error Ok Button");
    EXPECT_TRUE(harness.PumpUntil([&] { return !window.isShowing(); }));
}

// The unit announces itself while the program opens it at its start: its records are read once,
// and the view shows what the unit held.
TEST(RackStart, EachRecordIsReadOnceAndTheViewShowsTheUnitsState)
{
    const std::string serial = "TSRack16SIM0001";
    Testing::ApplicationHarness harness("TSRack16", serial);
    ASSERT_TRUE(Rack::SetPanelValue(harness.Sim(), serial, Rack::MainState, kMixLevelField, 0, 0xFA00));
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    // The unit announced itself when its interface was found, before the program could open it:
    // what the announcement posted runs before a call posted now.
    const auto marker = std::make_shared<bool>(false);
    juce::MessageManager::callAsync([marker] { *marker = true; });
    ASSERT_TRUE(harness.PumpUntil([marker] { return *marker; }));

    EXPECT_EQ(harness.SliderValueText("Main 1 Fader"), "-6.0 dB");
    const std::vector<Simulator::SimRequest> requests = harness.Requests();
    for (const std::uint8_t state :
         {Rack::VolatilesState, Rack::MainState, Rack::NamesState, Rack::GlobalsState})
        EXPECT_EQ(std::count_if(requests.begin(), requests.end(),
                                [state](const Simulator::SimRequest& request) {
                                    return request.request == kGetState + state;
                                }),
                  1)
            << "record " << int{state};
}

}  // namespace
}  // namespace Velmara::Tessaro::RackSetupViewTest
