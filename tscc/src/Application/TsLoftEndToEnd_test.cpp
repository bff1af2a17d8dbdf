// The 0xE504 unit end to end: the application in the test's process, its GUI driven by mouse
// events, the simulated unit answering.

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/comboboxes/Combobox.h"
#include "simulator/models/Tessaro4Panel.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "tscc/src/Controller/core/TessaroPresetFileManager.h"
#include "tscc/src/StateControllers/testing/ModelTesting.h"
#include "tscc/src/gui/TessaroView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Bytes = std::vector<std::uint8_t>;
namespace Panel = Simulator::Tessaro4;

// The harness simulates the unit under this serial, and the tests that turn the front panel's
// registers name the unit by it, so both uses must stay the same.
constexpr const char* kLoftSerial = "TSLSIM0001";

// GoogleTest builds a new fixture for each test, so each one starts its own application and
// simulated unit and no mix, mute or open page carries over. Tests act through mouse events, then
// pump messages until the parameter values, the widgets or the unit's received requests show the
// result. Waiting with PumpUntil matters because the effects of a click need not be there when the
// click returns.
class TsLoftEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: the application runs, then the device view appears, then IsInit reads
        // 1. A failed ASSERT here keeps the test body from running on a window that isn't ready.
        ASSERT_TRUE(harness.Start()) << harness.LogText();
        ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.ValueOf("IsInit") == 1.0f; }))
            << harness.LogText();
    }

    // The last write of a level or gain the unit received.
    std::optional<Simulator::SimRequest> LastWrite() const
    {
        // Gives nothing when no write has arrived, so callers must test the result before reading
        // it. The request is copied into the optional, because the list it comes from ends with
        // this method.
        const auto writes = Testing::MemoryWrites(harness.Sim());
        return writes.empty() ? std::nullopt : std::optional(writes.back());
    }

    // Serves the failure messages, and accepts an empty optional so that a test that saw no write
    // can still say so.
    static std::string Describe(const std::optional<Simulator::SimRequest>& write)
    {
        if (!write)
            return "no write";
        std::ostringstream text;
        // The casts to int make bytes print as numbers, not characters. std::hex stays in force
        // for the rest of the stream, so the data is hexadecimal too, without padding: "entity 81
        // request 3 wValue 0x10 data fe fc fe fc".
        text << "entity " << int(write->Entity()) << " request " << int(write->request) << " wValue 0x"
             << std::hex << write->wValue << " data";
        for (const std::uint8_t byte : write->data)
            text << ' ' << int(byte);
        return text.str();
    }

    void Click(const std::string& title)
    {
        auto& component = harness.Get(title);
        harness.Mouse().Click(component, Testing::SyntheticMouse::Centre(component));
    }

    // The popup menu on the screen, null while none shows.
    static juce::Component* ShownMenu()
    {
        // JUCE opens a popup menu as a window of its own on the desktop, not as a child of the
        // application's window, so it is found among the desktop's components by the name JUCE
        // gives it.
        juce::Desktop& desktop = juce::Desktop::getInstance();
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (juce::Component* window = desktop.getComponent(i);
                window->getName() == "menu" && window->isShowing())
                return window;
        return nullptr;
    }

    // Right-clicks the tab and chooses the menu's item at the position (from 1) with the keyboard.
    void ChooseFromTabMenu(const std::string& tab, int item)
    {
        auto& component = harness.Get(tab);
        harness.Mouse().RightClick(component, Testing::SyntheticMouse::Centre(component));
        // Without this wait the next line could dereference a null menu.
        ASSERT_TRUE(harness.PumpUntil([] { return ShownMenu() != nullptr; })) << "no menu on " << tab;
        juce::ComponentPeer& menu = *ShownMenu()->getPeer();
        // Nothing is highlighted when the menu opens, so the first press of the down key lands on
        // item 1: item 3 takes three presses, then Return.
        for (int step = 0; step < item; ++step)
            menu.handleKeyPress(juce::KeyPress(juce::KeyPress::downKey));
        menu.handleKeyPress(juce::KeyPress(juce::KeyPress::returnKey));
        // Waiting for the menu to close keeps a following call from taking this one for its own.
        // The peer above must not be used after Return, which dismisses its window.
        ASSERT_TRUE(harness.PumpUntil([] { return ShownMenu() == nullptr; }));
    }

    Testing::ApplicationHarness harness{"TSLoft", kLoftSerial};
};

TEST_F(TsLoftEndToEnd, FaderAtZeroDecibelsAndPanCentredByTheMouseSendTheChannelsGainPair)
{
    auto& fader = harness.Get("Mixer 1 Analog 1 Fader");
    auto& pan = harness.Get("Mixer 1 Analog 1 Pan");
    const auto centre = &Testing::SyntheticMouse::Centre;
    // Away from 0 dB and from the centre first, so that the resets below change both.
    harness.Mouse().Drag(fader, centre(fader),
                         centre(fader) + juce::Point<float>(0.0f, fader.getHeight() / 4.0f));
    // Screen y grows downwards, so the fader is dragged down by a quarter of its height and the
    // pan up by half of its own.
    harness.Mouse().Drag(pan, centre(pan), centre(pan) + juce::Point<float>(0.0f, -pan.getHeight() / 2.0f));
    ASSERT_TRUE(harness.PumpUntil([&] {
        return harness.ScaledValueOf("Mixer 1 Analog 1 Level") != 0.0f &&
               harness.ValueOf("Mixer 1 Analog 1 Pan") != 0.5f;
    })) << harness.SliderValueText("Mixer 1 Analog 1 Fader")
        << ", pan " << harness.SliderPositionText("Mixer 1 Analog 1 Pan");

    // A double click puts a slider back to its default: 0 dB, centre.
    harness.Mouse().DoubleClick(fader, centre(fader));
    harness.Mouse().DoubleClick(pan, centre(pan));
    // The two halves are equal, FE FC for each side, as a centred pan gives left and right the
    // same gain.
    const Bytes unityAtCentre{0xFE, 0xFC, 0xFE, 0xFC};
    // Each reset can cause a write of its own, so an earlier one may still carry the old level or
    // pan. The wait ends when the latest write holds the final pair.
    EXPECT_TRUE(harness.PumpUntil([&] {
        const auto last = LastWrite();
        return last && last->data == unityAtCentre;
    })) << Describe(LastWrite());
    const auto last = LastWrite();
    ASSERT_TRUE(last.has_value());
    // The same four bytes could be meant for another channel, so the request, the entity and
    // wValue are checked as well as the data.
    EXPECT_EQ(last->request, 3);
    EXPECT_EQ(last->Entity(), 81);
    EXPECT_EQ(last->wValue, 0x0010);
    EXPECT_EQ(harness.SliderValueText("Mixer 1 Analog 1 Fader"), "0.0 dB");
    EXPECT_EQ(harness.SliderPositionText("Mixer 1 Analog 1 Pan"), "0.5");
}

TEST_F(TsLoftEndToEnd, ChoosingACopyTargetCopiesTheShownMixIntoIt)
{
    auto& fader = harness.Get("Mixer 1 Analog 1 Fader");
    const auto centre = Testing::SyntheticMouse::Centre(fader);
    harness.Mouse().Drag(fader, centre, centre + juce::Point<float>(0.0f, fader.getHeight() / 4.0f));
    const auto copied = [&] {
        return harness.ValueOf("Mixer 2 Analog 1 Level") == harness.ValueOf("Mixer 1 Analog 1 Level");
    };
    // The two mixes must differ before the copy, or the check after it would pass with nothing
    // copied.
    ASSERT_TRUE(harness.PumpUntil([&] { return !copied(); }));

    harness.Choose("Mixer 1 Copy Target Box", "Mixer 2");
    EXPECT_TRUE(harness.PumpUntil(copied)) << harness.ScaledValueOf("Mixer 2 Analog 1 Level") << " dB, not "
                                           << harness.ScaledValueOf("Mixer 1 Analog 1 Level");
    // The mix of the tab not shown is left as it was.
    EXPECT_NE(harness.ValueOf("Mixer 3 Analog 1 Level"), harness.ValueOf("Mixer 1 Analog 1 Level"));
    // The channels' groups are the program's own: nothing tries to send them to the unit.
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(TsLoftEndToEnd, EachMixsCopyChoiceOffersTheOtherTwoMixesOnly)
{
    // Row mix - 1 holds the choices for that mix: mix 2 reads offered[1], which is "Mixer 1" and
    // "Mixer 3".
    const std::vector<std::string> offered[] = {
        {"Mixer 2", "Mixer 3"}, {"Mixer 1", "Mixer 3"}, {"Mixer 1", "Mixer 2"}};
    for (int mix = 1; mix <= 3; ++mix) {
        SCOPED_TRACE(mix);
        Click("Mixer " + std::to_string(mix) + " Tab");
        const std::string title = "Mixer " + std::to_string(mix) + " Copy Target Box";
        auto* box = dynamic_cast<JuceVelmaraLib::Combobox*>(&harness.Get(title));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(harness.PumpUntil([&] { return box->isShowing(); }));
        std::vector<std::string> items;
        for (const auto& item : box->BuildMenu().items)
            items.push_back(item.text);
        EXPECT_EQ(items, offered[mix - 1]);
        // Closed, the box names no mix: not the shown one (the target's value is mix 1 at first),
        // nor the one chosen last.
        EXPECT_EQ(box->GetText(), "Choose a mix");
        // The last entry is taken: mixes 1 and 2 choose "Mixer 3", mix 3 chooses "Mixer 2".
        const std::string& chosen = offered[mix - 1].back();
        harness.Choose(title, chosen);
        // The displayed index counts from 0, so "Mixer 3" is index 2. Waiting for it proves that
        // the choice arrived before the text is checked again.
        ASSERT_TRUE(harness.PumpUntil(
            [&] { return "Mixer " + std::to_string(box->GetParamIdxDisplayed() + 1) == chosen; }));
        EXPECT_EQ(box->GetText(), "Choose a mix");
    }
}

TEST_F(TsLoftEndToEnd, LevelKnobsShowTheirLevelsBesideThem)
{
    EXPECT_THAT(harness.TextOf("Mixer 1 Output Level Value"), EndsWith(" dB"));
    Click("Outputs Button");
    // The outputs page has to be on the screen before its value texts are read.
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("Speakers A Output Level Value").isShowing(); }));
    for (const char* knob : {"Speakers A Output Level", "Analog Output 2 Level", "Speakers Trim Level"})
        EXPECT_THAT(harness.TextOf(std::string(knob) + " Value"), EndsWith(" dB")) << knob;
}

TEST_F(TsLoftEndToEnd, ATabsMenuCopiesItsMixAnotherTabsPastesItAndResetsIt)
{
    auto& fader = harness.Get("Mixer 1 Analog 1 Fader");
    const auto centre = Testing::SyntheticMouse::Centre(fader);
    harness.Mouse().Drag(fader, centre, centre + juce::Point<float>(0.0f, fader.getHeight() / 4.0f));
    Click("Mixer 1 Analog 1 Mute");
    // Compares exactly, with no tolerance: a paste has to give the very values read from the first
    // mix.
    const auto mixShows = [&](int mix, float level, float mute) {
        const std::string prefix = "Mixer " + std::to_string(mix) + " Analog ";
        return harness.ValueOf(prefix + "1 Level") == level && harness.ValueOf(prefix + "1 Mute") == mute;
    };
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.ScaledValueOf("Mixer 1 Analog 1 Level") != 0.0f; }));
    const float level = harness.ValueOf("Mixer 1 Analog 1 Level");
    const float mute = harness.ValueOf("Mixer 1 Analog 1 Mute");
    // Taken from mix 2 before the paste, and later compared with mix 3, so the test relies on
    // mixes 2 and 3 starting alike.
    const float untouchedLevel = harness.ValueOf("Mixer 2 Analog 1 Level");
    const float untouchedMute = harness.ValueOf("Mixer 2 Analog 1 Mute");
    // Mix 2 must not match yet, or the paste would prove nothing.
    ASSERT_FALSE(mixShows(2, level, mute));

    ChooseFromTabMenu("Mixer 1 Tab", 1);  // "Copy Mix"
    ChooseFromTabMenu("Mixer 2 Tab", 2);  // "Paste Mix"
    EXPECT_TRUE(harness.PumpUntil([&] { return mixShows(2, level, mute); }))
        << harness.ScaledValueOf("Mixer 2 Analog 1 Level") << " dB, not "
        << harness.ScaledValueOf("Mixer 1 Analog 1 Level");
    // The fader's own text is compared too, so the paste must reach the widget as well as the
    // parameter.
    EXPECT_EQ(harness.SliderValueText("Mixer 2 Analog 1 Fader"),
              harness.SliderValueText("Mixer 1 Analog 1 Fader"));
    EXPECT_TRUE(mixShows(3, untouchedLevel, untouchedMute)) << "the third mix is left alone";

    ChooseFromTabMenu("Mixer 2 Tab", 3);  // "Reset Mix"
    // The level and the mute reach the unit one after the other.
    EXPECT_TRUE(harness.PumpUntil([&] {
        return harness.ScaledValueOf("Mixer 2 Analog 1 Level") == 0.0f &&
               harness.ValueOf("Mixer 2 Analog 1 Mute") == 0.0f;
    })) << harness.ScaledValueOf("Mixer 2 Analog 1 Level")
        << " dB, mute " << harness.ValueOf("Mixer 2 Analog 1 Mute");
    EXPECT_TRUE(mixShows(1, level, mute)) << "the copied mix is left alone";
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// The tab of the mix shown is on and underlined in the accent colour on the screen; the others are not.
TEST_F(TsLoftEndToEnd, TheShownMixsTabIsUnderlinedInTheAccentColour)
{
    // A distance of up to 8 counts as the accent colour and one of 48 or more as another. Anything
    // between, such as 20, fails for a shown tab and a hidden one alike.
    constexpr int kSameColour = 8;
    constexpr int kApart = 48;
    const juce::Colour accent = harness.SkinColour("COLOR_ACCENT");
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    // Samples the middle of the button's bottom row of pixels, at height - 1, the last row inside
    // it.
    const auto underline = [&](const std::string& tab) {
        const juce::Component& button = harness.Get(tab);
        return JuceVelmaraLib::Testing::ShownDistanceAt(
            screen, button, {button.getWidth() / 2, button.getHeight() - 1}, accent);
    };
    const std::vector<std::string> tabs{"Mixer 1 Tab", "Mixer 2 Tab", "Mixer 3 Tab"};
    // Mix 1 is shown at the start, so clicking the second tab first makes both clicks a real
    // change.
    for (const std::string& shown : {tabs[1], tabs[0]}) {
        Click(shown);
        for (const std::string& tab : tabs) {
            const bool on = tab == shown;
            EXPECT_EQ(dynamic_cast<JuceVelmaraLib::ButtonBase&>(harness.Get(tab)).GetToggleState(), on)
                << tab << " with " << shown << " shown";
            // The toggle state is read at once, but the pixels are waited for, since they change
            // only after a repaint.
            EXPECT_TRUE(harness.PumpUntil([&] {
                return on ? underline(tab) <= kSameColour : underline(tab) >= kApart;
            })) << tab
                << " with " << shown << " shown: " << underline(tab);
        }
    }
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(TsLoftEndToEnd, GainsSetOnTheFrontPanelShowAsLevelAndPanAfterAPoll)
{
    // Left silent, right at -6 dB.
    ASSERT_TRUE(Panel::SetPanelRegister(harness.Sim(), kLoftSerial, 16, 2, 0x8000));
    // As a signed 16-bit number 0xFA00 is -1536, which at -6 dB makes 256 steps to a decibel. With
    // the left side silent, the pan stands fully right at 1.0 and the level is the right side's
    // gain.
    ASSERT_TRUE(Panel::SetPanelRegister(harness.Sim(), kLoftSerial, 16, 3, 0xFA00));
    EXPECT_TRUE(harness.PumpUntil([&] {
        return harness.SliderValueText("Mixer 1 Analog 2 Fader") == "-6.0 dB" &&
               harness.SliderPositionText("Mixer 1 Analog 2 Pan") == "1.0";
    })) << harness.SliderValueText("Mixer 1 Analog 2 Fader")
        << ", pan " << harness.SliderPositionText("Mixer 1 Analog 2 Pan");
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

// The unit reports its talkback and takes no write of it: the Talk lamp shows the report, a click
// on it changes nothing and sends nothing.
TEST_F(TsLoftEndToEnd, TheTalkLampShowsTheUnitsTalkbackAndAClickOnItSendsNothing)
{
    Click("Outputs Button");
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("Talkback State Button").isShowing(); }));
    ASSERT_TRUE(Panel::SetPanelRegister(harness.Sim(), kLoftSerial, 72, 0, 1));
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.ValueOf("Talkback State") == 1.0f; }));
    // Cleared after the lamp shows the report, so that writes found later can come only from the
    // click.
    harness.Sim().ClearRequests();
    Click("Talkback State Button");
    // Waits until no parameter change is left to send; checked sooner, an empty list could mean
    // just that the write was still on its way.
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Controller().ParameterChangesSent(); }));
    EXPECT_EQ(harness.ValueOf("Talkback State"), 1.0f);
    EXPECT_THAT(Testing::MemoryWrites(harness.Sim()), IsEmpty());
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(TsLoftEndToEnd, PresetFileExportedThenImportedFromTheGuiBringsTheSettingsBack)
{
    const std::string file = harness.Temp() / "home/Loft.tsp";
    // Makes a condition for PumpUntil. The value is captured by copy because the returned lambda
    // outlives the call that made it.
    const auto muted = [&](float value) {
        return [&, value] { return harness.ValueOf("Mixer 1 Analog 1 Mute") == value; };
    };
    Click("Mixer 1 Analog 1 Mute");
    ASSERT_TRUE(harness.PumpUntil(muted(1.0f)));

    // The prompt's answer has to be in place before the click that asks for it, here and for the
    // import below.
    harness.Prompts().fileToSave = file;
    Click("Export Button");
    // The file can exist while it is still being written, so the wait also needs the preset
    // manager to be idle before the file is read.
    ASSERT_TRUE(harness.PumpUntil([&] {
        return std::filesystem::exists(file) && !harness.PresetFiles().IsBusy();
    })) << harness.LogText();
    const std::string exported = ::Velmara::Testing::ReadFile(file);
    EXPECT_THAT(exported, HasSubstr("Device_type:      TSLoft"));
    // The line breaks on both sides require the name to stand alone on its line, not within a
    // longer one.
    EXPECT_THAT(exported, HasSubstr("\nSample Rate\n"));
    EXPECT_THAT(exported, HasSubstr("\nClock Source\n"));

    // Unmuting after the export gives the import something to bring back: the file holds the mute
    // at 1 while the unit is at 0.
    Click("Mixer 1 Analog 1 Mute");
    ASSERT_TRUE(harness.PumpUntil(muted(0.0f)));

    harness.Prompts().fileToOpen = file;
    Click("Import Button");
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("Import Config Window").isShowing(); }))
        << harness.LogText();
    Click("Import Launch Button");
    // Waits for the mute and for the end of the import, since one setting may be back while others
    // are still being applied.
    EXPECT_TRUE(harness.PumpUntil([&] { return muted(1.0f)() && !harness.PresetFiles().IsBusy(); }))
        << harness.LogText();
    EXPECT_FALSE(harness.Get("Import Config Window").isShowing());
    EXPECT_THAT(harness.PresetFileMessages().messages, IsEmpty());
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

}  // namespace
}  // namespace Velmara::Tessaro
