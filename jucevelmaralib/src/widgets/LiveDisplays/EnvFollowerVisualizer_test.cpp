#include "jucevelmaralib/src/widgets/LiveDisplays/EnvFollowerVisualizer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveDisplaysTest.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

class EnvFollowerVisualizerTest : public Testing::LiveDisplaysTest {
protected:
    EnvFollowerVisualizerTest()
    {
        model.AddStream(1, input);
        model.AddStream(2, follower);
        model.AddValue(3, 1.0f, -60.0f, 0.0f, "Threshold");
    }
    ~EnvFollowerVisualizerTest() override { DestroyComponents(); }

    EnvFollowerVisualizer& BuildVisualizer(const std::string& attributes = "")
    {
        EXPECT_TRUE(BuildComponents(
            R"(<env-follower-visualizer title="V" x="0" y="0" w="200" h="102" )" + attributes + ">" +
            R"(<multiple_params title="audio-in" param="1"/><multiple_params title="env-follower-out" param="2"/>)"
            R"(<multiple_params title="threshold" param="3"/></env-follower-visualizer>)"));
        return Built<EnvFollowerVisualizer>("V");
    }

    StreamPublisher input{48000.0f};
    StreamPublisher follower{48000.0f};
};

TEST_F(EnvFollowerVisualizerTest, TheThresholdInDecibelsBecomesALinearLevel)
{
    EnvFollowerVisualizer& visualizer = BuildVisualizer();
    EXPECT_FLOAT_EQ(visualizer.GetThreshold(), 1.0f) << "0 dB: the line at the top";
    EXPECT_FLOAT_EQ(visualizer.ThresholdLine().getY(), 100.0f);
    model.SetValue(3, 1.0f - 6.0206f / 60.0f);
    EXPECT_NEAR(visualizer.GetThreshold(), 0.5f, 1e-4);
    EXPECT_EQ(visualizer.GetHistory(0).size(), 192000u) << "four seconds at 48 kHz";
}

TEST_F(EnvFollowerVisualizerTest, TheSlotAndTheAttributeShowAndHideTheLine)
{
    EnvFollowerVisualizer& hidden =
        BuildVisualizer(R"(DisplayEnvFollowerThreshold="false" threshold-color="ff00ff00")");
    EXPECT_FALSE(hidden.DisplaysThreshold());
    EXPECT_EQ(Paint(hidden).getPixelAt(100, 1).getAlpha(), 0);
    CallSlot<void(int)>(hidden, "DisplayEnvFollowerThreshold", 1);
    EXPECT_TRUE(hidden.DisplaysThreshold());
    EXPECT_EQ(Paint(hidden).getPixelAt(100, 1).getARGB(), 0xFF00FF00u);
    CallSlot<void(int)>(hidden, "DisplayEnvFollowerThreshold", -1);
    EXPECT_FALSE(hidden.DisplaysThreshold());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
