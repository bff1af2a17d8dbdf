// The 0xE502 unit end to end: a fader moved and a front-panel change, through the device view.

#include "simulator/models/Tessaro2Panel.h"
#include "simulator/src/SimRequestLog.h"
#include "tscc/src/Application/testing/DeviceViewFixture.h"
#include "tscc/src/gui/TessaroToolbar.h"
#include "tscc/src/gui/TessaroUIBuilder.h"
#include "tscc/src/gui/TessaroView.h"
#include "velmarausblib/src/protocol/Tessaro2Protocol.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace Velmara::Tessaro::Testing {
namespace {

namespace Ts2Panel = Simulator::Tessaro2;

class DeviceViewTS2 : public DeviceViewFixture {
protected:
    DeviceViewTS2() : DeviceViewFixture("TS2") {}
};

// The controller may send the solo and mute masks again when it learns the rate; the view itself
// changes nothing of the unit's mix.
TEST_F(DeviceViewTS2, LoadingTheViewLeavesTheUnitsMixAsItWas)
{
    for (const MemWrite& write : Writes())
        EXPECT_FALSE(write.entity == 76 && write.selector == 0) << "an input's gains: " << write;
    EXPECT_EQ(Ts2Panel::GetStateField(harness.Sim(), serial, 62), 0) << "mutes";
    EXPECT_EQ(Ts2Panel::GetStateField(harness.Sim(), serial, 63), 0) << "solos";
}

TEST_F(DeviceViewTS2, InputFaderAtTheTopPannedLeftSendsTheInputsGains)
{
    OpenPage("Main Mixer Button", "Mixer Page");
    DragToTheEnd("In 1 Pan", false);
    DragToTheEnd("In 1 Fader", true);
    // +12 dB on the left, the right side off.
    EXPECT_TRUE(WaitForLastWrites({{76, 0, 0, {0x00, 0x0C, 0x00, 0x80}}}))
        << ::testing::PrintToString(Writes());
    EXPECT_EQ(harness.SliderValueText("In 1 Fader"), "12.0 dB");
    EXPECT_EQ(harness.SliderPositionText("In 1 Pan"), "0.0");
}

// The unit reports its gains every few poll cycles; a fader moved away and back before its next
// report still leaves the unit where the fader shows.
TEST_F(DeviceViewTS2, AFaderMovedAwayAndBackBeforeTheUnitReportsSendsItsGainsAgain)
{
    const MemWrite top{76, 0, 0, {0x00, 0x0C, 0x00, 0x80}};     // +12 dB, hard left
    const MemWrite bottom{76, 0, 0, {0x00, 0xC0, 0x00, 0x80}};  // -64 dB, hard left
    // Input 1's gains since the first of the writes: the controller writes the mute and solo masks
    // whenever it learns the rate, and a drag may pass through other gains on its way.
    const auto gainsSince = [&](std::size_t first) {
        const std::vector<MemWrite> writes = Writes();
        std::vector<MemWrite> gains;
        std::copy_if(writes.begin() + static_cast<std::ptrdiff_t>(std::min(first, writes.size())),
                     writes.end(), std::back_inserter(gains), [](const MemWrite& write) {
                         return write.entity == 76 && write.selector == 0 && write.channel == 0;
                     });
        return gains;
    };
    OpenPage("Main Mixer Button", "Mixer Page");
    DragToTheEnd("In 1 Pan", false);
    DragToTheEnd("In 1 Fader", true);
    ASSERT_TRUE(harness.PumpUntil([&] {
        const std::vector<MemWrite> gains = gainsSince(0);
        return !gains.empty() && gains.back() == top;
    })) << ::testing::PrintToString(Writes());
    // Two reads of the unit's state block after the write: the first has reached the controller
    // (the poll thread reads the block and hands it on before it reads again).
    const std::size_t written = harness.Sim().Requests().size();
    ASSERT_TRUE(harness.PumpUntil([&] {
        const std::vector<Simulator::SimRequest> requests = harness.Sim().Requests();
        return std::count_if(requests.begin() + static_cast<std::ptrdiff_t>(written), requests.end(),
                             [](const auto& r) {
                                 return r.operation == "AudioControlRequestGet" && r.Entity() == 71;
                             }) >= 2;
    }));
    // No report comes from now on.
    ASSERT_TRUE(harness.Controller().StopDevicePolling());
    const std::size_t stopped = Writes().size();
    DragToTheEnd("In 1 Fader", false);
    DragToTheEnd("In 1 Fader", true);
    EXPECT_TRUE(harness.PumpUntil([&] {
        const std::vector<MemWrite> gains = gainsSince(stopped);
        return std::find(gains.begin(), gains.end(), bottom) != gains.end() && gains.back() == top;
    })) << ::testing::PrintToString(gainsSince(stopped));
    EXPECT_EQ(harness.SliderValueText("In 1 Fader"), "12.0 dB");
}

TEST_F(DeviceViewTS2, SpeakerLevelSetOnTheFrontPanelShowsOnItsKnob)
{
    ASSERT_TRUE(Ts2Panel::SetPanelField(harness.Sim(), serial, 4, 0, -64 * 256));
    EXPECT_TRUE(harness.PumpUntil([&] {
        return harness.SliderValueText("Master LEVEL A Knob") == "-64.0 dB";
    })) << harness.SliderValueText("Master LEVEL A Knob");
    EXPECT_FLOAT_EQ(harness.ValueOf("Master LEVEL A"), 0.5f);
}

// The texts of the clock and settings pages show their parameters' texts, never their bytes read as
// a number, and nothing while a parameter has no text.
TEST_F(DeviceViewTS2, TextParametersShowTheirTextsOrNothing)
{
    USBParameterSet& parameters = harness.Controller().GetParameterSet();
    const std::int32_t firmwareId = parameters.GetParam(std::string("Firmware Version")).mId;
    ASSERT_TRUE(harness.PumpUntil([&] { return !parameters.GetValueAsString(firmwareId).empty(); }));
    EXPECT_TRUE(harness.PumpUntil([&] {
        return harness.TextOf("Firmware Version Text") == parameters.GetValueAsString(firmwareId);
    })) << harness.TextOf("Firmware Version Text");
    EXPECT_EQ(harness.TextOf("Upgrade Status Text"), "");

    // The unit's external rate in Hz and its status flags (bit 1: the rate is valid).
    struct ExternalRate {
        std::uint32_t hz;
        std::uint8_t flags;
        std::string shown;
    };
    const ExternalRate rates[] = {
        {0, 0x00, "(not valid)"},
        {44100, 0x03, "(44.1kHz)"},
        {48000, 0x02, "(48kHz)"},
        {88200, 0x02, "(88.2kHz)"},
        {192000, 0x02, "(192kHz)"},
        {96000, 0x01, "(not valid)"},
        {0xFFFFFFFF, 0x02, "(4294967.2kHz)"},
    };
    for (const ExternalRate& rate : rates) {
        ASSERT_TRUE(Ts2Panel::SetStatus(harness.Sim(), serial, rate.hz, rate.flags));
        EXPECT_TRUE(harness.PumpUntil([&] {
            return harness.TextOf("External Sample Rate Text") == rate.shown;
        })) << rate.hz
            << " Hz: " << harness.TextOf("External Sample Rate Text");
    }
}

// The settings name the unit by the name it reports. The name is read every 32 poll cycles, but
// the state controller hears it in the first cycle after it starts listening, so the name shows
// with the settings: the poll cycles are counted by the meters, read in each.
TEST_F(DeviceViewTS2, TheSettingsShowTheUnitsName)
{
    constexpr std::ptrdiff_t kFewCycles = 8;
    const auto pollCycles = [this] {
        const std::vector<Simulator::SimRequest> requests = harness.Sim().Requests();
        return std::count_if(requests.begin(), requests.end(), [](const Simulator::SimRequest& r) {
            return r.operation == "AudioControlRequestGet" &&
                   r.Entity() == USB::Protocol::Tessaro2::MeterEntity;
        });
    };
    harness.View().PressPreferencesButton();
    ASSERT_TRUE(harness.PumpUntil([this] { return harness.Get("Settings Window").isShowing(); }));
    const std::ptrdiff_t shown = pollCycles();
    std::ptrdiff_t named = 0;
    EXPECT_TRUE(harness.PumpUntil([&] {
        named = pollCycles();
        return harness.TextOf("Device Name Box") == "TS2";
    })) << harness.TextOf("Device Name Box");
    EXPECT_LT(named - shown, kFewCycles) << "poll cycles from the settings showing to the name";
}

// Each step of the settings menu's "Resize Window" scales the whole base GUI, and the window takes
// its size; the device area keeps its share of it.
TEST_F(DeviceViewTS2, TheWindowTakesTheSizeOfEachWindowSizeStep)
{
    auto* toolbar = dynamic_cast<TessaroToolbar*>(&harness.Get(TessaroView::kToolbar));
    ASSERT_NE(toolbar, nullptr);
    const JuceVelmaraLib::DeclarativeUI::SmartComponent& content = harness.View().GetViewComp();
    const JuceVelmaraLib::DeclarativeUI::SmartComponent& device = harness.Get(TessaroView::kDeviceView);
    const std::vector<std::string> steps = harness.View().GetResolutions();
    ASSERT_GE(steps.size(), 2u);
    const auto windowFits = [&] {
        const juce::BorderSize<int> border = harness.App().getContentComponentBorder();
        return harness.App().getWidth() == content.getWidth() + border.getLeftAndRight() &&
               harness.App().getHeight() == content.getHeight() + border.getTopAndBottom();
    };
    const auto size = [](const juce::Rectangle<int>& bounds, float scale) {
        return juce::Point<int>(static_cast<int>(static_cast<float>(bounds.getWidth()) * scale),
                                static_cast<int>(static_cast<float>(bounds.getHeight()) * scale));
    };
    std::vector<int> widths;
    for (const std::size_t step : {std::size_t{0}, steps.size() - 1, std::size_t{0}}) {
        SCOPED_TRACE(steps[step]);
        ASSERT_TRUE(toolbar->HandleSettingsMenuResult(TessaroToolbar::kFirstSize + static_cast<int>(step)));
        EXPECT_EQ(harness.View().GetCurrentResolution(), steps[step]);
        // The reference step, the last one, is 100%.
        const float scale = static_cast<float>(std::stoi(steps[step])) / 100.0f;
        EXPECT_EQ(size(content.getBounds(), 1.0f), size(content.GetDeclaredBounds(), scale));
        EXPECT_EQ(size(device.getBounds(), 1.0f), size(device.GetDeclaredBounds(), scale));
        EXPECT_TRUE(content.getLocalBounds().contains(device.getBounds())) << device.getBounds().toString();
        EXPECT_TRUE(harness.PumpUntil(windowFits))
            << "window " << harness.App().getWidth() << "x" << harness.App().getHeight() << ", content "
            << content.getWidth() << "x" << content.getHeight();
        widths.push_back(harness.App().getWidth());
    }
    EXPECT_LT(widths[0], widths[1]);
    EXPECT_EQ(widths[0], widths[2]);
}

TEST_F(DeviceViewTS2, KeyboardShortcutsOpenThePagesAndTheSettings)
{
    ExpectTheShortcutsOpenThePagesAndTheSettings();
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
