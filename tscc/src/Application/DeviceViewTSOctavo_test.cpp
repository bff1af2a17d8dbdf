// The 0xE50E unit end to end: a fader moved and a front-panel change, through the device view.

#include "tscc/src/Application/testing/DeviceViewFixture.h"

#include "simulator/models/TessaroExPanel.h"

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

namespace Velmara::Tessaro::Testing {
namespace {

using ::testing::IsEmpty;
namespace OctavoPanel = Simulator::TessaroEx;

class DeviceViewTSOctavo : public DeviceViewFixture {
protected:
    DeviceViewTSOctavo() : DeviceViewFixture("TSOctavo") {}
};

// The unit starts with every mixer channel shown; the view takes its mix as it is.
TEST_F(DeviceViewTSOctavo, LoadingTheViewWritesNothingToTheUnit)
{
    EXPECT_FLOAT_EQ(harness.ValueOf("Mixer Analog 1 Show"), 1.0f);
    EXPECT_FLOAT_EQ(harness.ValueOf("Mixer USB 8 Show"), 1.0f);
    EXPECT_THAT(Writes(), IsEmpty());
}

TEST_F(DeviceViewTSOctavo, ChannelFaderAtTheFloorSilencesBothGains)
{
    OpenPage("Main Mixer Button", "Mixer Page");
    DragToTheEnd("Mixer Analog 1 Fader", false);
    const std::vector<std::uint8_t> silence{0x00, 0x80};
    EXPECT_TRUE(WaitForLastWrites({{10, 32, 0, silence}, {10, 56, 0, silence}}))
        << ::testing::PrintToString(Writes());
    EXPECT_EQ(harness.SliderValueText("Mixer Analog 1 Fader"), "-64.0 dB");
}

// The unit reports its inputs part on every poll.
TEST_F(DeviceViewTSOctavo, InstrumentPluggedIntoInputOneShowsAsItsType)
{
    ASSERT_TRUE(OctavoPanel::SetPanelValue(harness.Sim(), serial, 21, 0, 2));  // a jack
    ASSERT_TRUE(OctavoPanel::SetPanelValue(harness.Sim(), serial, 13, 0, 1));  // an instrument
    EXPECT_TRUE(harness.PumpUntil([&] { return harness.TextOf("Input 1 Type Text") == "Inst"; }))
        << harness.TextOf("Input 1 Type Text");
    EXPECT_FLOAT_EQ(harness.ValueOf("Input 1 Type"), 1.0f);
    EXPECT_FLOAT_EQ(harness.ValueOf("Input 1 Inst"), 1.0f);
}

// The unit has no gain of its line outputs and no mute or solo of its mix: no control offers them,
// and the outputs page shows each line output's meters under its name.
TEST_F(DeviceViewTSOctavo, NoControlOffersTheSettingsTheUnitLacks)
{
    OpenPage("Monitoring Button", "Monitoring Page");
    for (int out = 1; out <= 8; ++out) {
        const std::string n = std::to_string(out);
        EXPECT_EQ(harness.TextOf("Analog Output " + n + " Label"), "Out " + n);
        EXPECT_TRUE(harness.Get("Analog Output " + n + " Meter").isShowing()) << n;
        EXPECT_TRUE(harness.Get("ADAT Output " + n + " Meter").isShowing()) << n;
    }
    std::set<std::string> lacking = {"Mixer Output Mute", "Mixer Output Solo"};
    for (int out = 1; out <= 8; ++out)
        lacking.insert("Analog Output " + std::to_string(out) + " Gain");
    std::vector<std::string> offered;
    ASSERT_TRUE(harness.BuildEveryPage());
    for (auto* widget : BoundWidgets(*harness.View().FindBaseComponent(TessaroView::kDeviceView)))
        for (int i = 0; i < static_cast<int>(widget->GetParams().size()); ++i)
            if (const auto* bound = widget->GetParamControllerAt(i);
                bound != nullptr && lacking.count(bound->GetName()))
                offered.push_back(bound->GetName());
    EXPECT_THAT(offered, IsEmpty());
}

TEST_F(DeviceViewTSOctavo, KeyboardShortcutsOpenThePagesAndTheSettings)
{
    ExpectTheShortcutsOpenThePagesAndTheSettings();
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
