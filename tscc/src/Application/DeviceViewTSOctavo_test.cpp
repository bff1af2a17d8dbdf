// The 0xE50E unit end to end: a fader moved and a front-panel change, through the device view.

#include "tscc/src/Application/testing/DeviceViewFixture.h"

#include "simulator/models/TessaroExPanel.h"

#include <gmock/gmock.h>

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

TEST_F(DeviceViewTSOctavo, KeyboardShortcutsOpenThePagesAndTheSettings)
{
    ExpectTheShortcutsOpenThePagesAndTheSettings();
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
