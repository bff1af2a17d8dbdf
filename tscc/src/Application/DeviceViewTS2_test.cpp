// The 0xE502 unit end to end: a fader moved and a front-panel change, through the device view.

#include "tscc/src/Application/testing/DeviceViewFixture.h"

#include "simulator/models/Tessaro2Panel.h"

#include <gmock/gmock.h>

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

TEST_F(DeviceViewTS2, SpeakerLevelSetOnTheFrontPanelShowsOnItsKnob)
{
    ASSERT_TRUE(Ts2Panel::SetPanelField(harness.Sim(), serial, 4, 0, -64 * 256));
    EXPECT_TRUE(harness.PumpUntil([&] {
        return harness.SliderValueText("Master LEVEL A Knob") == "-64.0 dB";
    })) << harness.SliderValueText("Master LEVEL A Knob");
    EXPECT_FLOAT_EQ(harness.ValueOf("Master LEVEL A"), 0.5f);
}

TEST_F(DeviceViewTS2, KeyboardShortcutsOpenThePagesAndTheSettings)
{
    ExpectTheShortcutsOpenThePagesAndTheSettings();
}

}  // namespace
}  // namespace Velmara::Tessaro::Testing
