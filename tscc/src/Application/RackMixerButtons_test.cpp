// The 0xE520 rack's main mixer page through the window, on its simulated unit: "Reset Selected"
// puts the faders of the selected channels back at their default level and leaves the others, and
// "Copy to Cue Mix" copies the main mix's channels into the cue mix.

#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::Tessaro {
namespace {

class RackMixerButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
        harness.ClickInTurn({"Main Mixer Button"});
        ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("Main 3 Fader").isShowing(); }));
    }
    void Click(const std::string& title, juce::ModifierKeys keys = {})
    {
        auto& component = harness.Get(title);
        juce::ModifierKeys::currentModifiers = keys;
        harness.Mouse().Click(component, Testing::SyntheticMouse::Centre(component));
        juce::ModifierKeys::currentModifiers = {};
    }
    // Drags the fader down by that share of its height.
    void DragDown(const std::string& fader, float share)
    {
        auto& component = harness.Get(fader);
        const auto centre = Testing::SyntheticMouse::Centre(component);
        harness.Mouse().Drag(
            component, centre,
            centre + juce::Point<float>(0.0f, static_cast<float>(component.getHeight()) * share));
    }
    float Level(const std::string& parameter) const { return harness.ScaledValueOf(parameter); }

    Testing::ApplicationHarness harness{"TSRack16", "TSRSIM0001"};
};

TEST_F(RackMixerButtons, ResetSelectedPutsTheSelectedFadersBackAtTheirDefault)
{
    // Channel 5 moves alone first, then channels 1 and 3 are selected and moved together.
    DragDown("Main 5 Fader", 0.2f);
    ASSERT_TRUE(harness.PumpUntil([&] { return Level("MainMixLevelChannel_4") < -1.0f; }));
    const float unselected = Level("MainMixLevelChannel_4");
    Click("Main 1 Select");
    Click("Main 3 Select", juce::ModifierKeys(juce::ModifierKeys::ctrlModifier));
    ASSERT_TRUE(harness.PumpUntil([&] {
        return harness.ValueOf("MainMixSelect_0") > 0.0f && harness.ValueOf("MainMixSelect_2") > 0.0f;
    }));
    DragDown("Main 1 Fader", 0.1f);
    DragDown("Main 1 Fader", 0.1f);
    ASSERT_TRUE(harness.PumpUntil([&] {
        return Level("MainMixLevelChannel_0") < -1.0f && Level("MainMixLevelChannel_2") < -1.0f;
    })) << Level("MainMixLevelChannel_0")
        << " and " << Level("MainMixLevelChannel_2") << " dB";

    Click("Main Mixer Reset Button");
    EXPECT_TRUE(harness.PumpUntil([&] {
        return Level("MainMixLevelChannel_0") == 0.0f && Level("MainMixLevelChannel_2") == 0.0f;
    })) << Level("MainMixLevelChannel_0")
        << " and " << Level("MainMixLevelChannel_2") << " dB";
    EXPECT_EQ(harness.SliderValueText("Main 1 Fader"), "0.0 dB");
    EXPECT_FLOAT_EQ(Level("MainMixLevelChannel_4"), unselected);
    EXPECT_TRUE(harness.ErrorLines().empty()) << harness.LogText();
}

TEST_F(RackMixerButtons, CopyToCueMixCopiesTheMainMixsChannels)
{
    DragDown("Main 3 Fader", 0.2f);
    ASSERT_TRUE(harness.PumpUntil([&] { return Level("MainMixLevelChannel_2") < -1.0f; }));
    const float moved = Level("MainMixLevelChannel_2");
    ASSERT_NE(Level("CueMixLevelChannel_2"), moved);

    Click("Main Mixer Copy Button");
    EXPECT_TRUE(harness.PumpUntil([&] { return Level("CueMixLevelChannel_2") == moved; }))
        << Level("CueMixLevelChannel_2") << " dB in the cue mix, " << moved << " dB in the main mix";
    EXPECT_FLOAT_EQ(Level("MainMixLevelChannel_2"), moved);
    EXPECT_TRUE(harness.ErrorLines().empty()) << harness.LogText();
}

}  // namespace
}  // namespace Velmara::Tessaro
