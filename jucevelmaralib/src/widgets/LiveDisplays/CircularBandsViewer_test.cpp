/*
 * Checks the curve's geometry on plain values, then the viewer built from XML against a parameter
 * model. The fixture gives parameters 1 to 4 the value 1 and Element binds Band0 to Band3 to them,
 * so a viewer starts with full bands.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/CircularBandsViewer.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveDisplaysTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::HasSubstr;

TEST(CircularBands, BandZeroOfEightPointsHalfASectorPastStraightDown)
{
    // Sectors are 45 degrees wide, so band 7 sits at 7 x 45 + 22.5 = 337.5.
    const std::vector<float> angles = CircularBandAngles(8);
    EXPECT_NEAR(angles[0] * 180.0f / 3.14159265f, 22.5f, 1e-4);
    EXPECT_NEAR(angles[7] * 180.0f / 3.14159265f, 337.5f, 1e-3);
}

TEST(CircularBands, TheCurvePassesThroughEachBandsRadius)
{
    const CircularBandsShape full = BuildCircularBands(std::vector<float>(4, 1.0f), 100.0f, 100.0f);
    // Flattening gives 20 points for each of the four segments and one more.
    ASSERT_EQ(full.outline.size(), 4u * 20u + 1u);
    // Band 0 at 45 degrees, 46 % of the side from the centre.
    const juce::Point<float> first = full.outline.front();
    EXPECT_NEAR(first.getDistanceFrom({50.0f, 50.0f}), 46.0f, 1e-3);
    EXPECT_NEAR(first.x, 50.0f + 46.0f * std::sin(3.14159265f / 4.0f), 1e-3);
    EXPECT_FLOAT_EQ(full.level, 1.0f);
    const CircularBandsShape empty = BuildCircularBands(std::vector<float>(4, 0.0f), 100.0f, 100.0f);
    EXPECT_NEAR(empty.outline.front().getDistanceFrom({50.0f, 50.0f}), 3.5f, 1e-3);
    EXPECT_FLOAT_EQ(empty.level, 0.0f);
    EXPECT_EQ(BandAlpha(-0.5f), 0);
    // 0.5 x 255 = 127.5, which rounds away from zero.
    EXPECT_EQ(BandAlpha(0.5f), 128);
    EXPECT_EQ(BandAlpha(2.0f), 255);
}

class CircularBandsViewerTest : public Testing::LiveDisplaysTest {
protected:
    CircularBandsViewerTest()
    {
        for (int id = 1; id <= 4; ++id)
            model.AddValue(id, 1.0f);
    }
    ~CircularBandsViewerTest() override { DestroyComponents(); }

    static std::string Element(const std::string& attributes)
    {
        // Bands count from 0 but parameter ids from 1.
        std::string params;
        for (int i = 0; i < 4; ++i)
            params += R"(<multiple_params title="Band)" + std::to_string(i) + R"(" param=")" +
                      std::to_string(i + 1) + R"("/>)";
        return R"(<circular-bands-view title="C" x="0" y="0" w="100" h="100" )" + attributes + ">" + params +
               "</circular-bands-view>";
    }
};

TEST_F(CircularBandsViewerTest, FewerThanFourBandsFailTheBuild)
{
    EXPECT_THAT(BuildError(Element(R"(nb-bands="3")")), HasSubstr("C: You must have at least 4 bands"));
    // Without the attribute the band count falls below 4 as well.
    EXPECT_THAT(BuildError(Element("")), HasSubstr("C: You must have at least 4 bands"));
}

TEST_F(CircularBandsViewerTest, AChangeRebuildsTheCurveAtTheNextFrame)
{
    ASSERT_TRUE(BuildComponents(Element(R"(nb-bands="4" curve-color="ff00ff00")")));
    auto& viewer = Built<CircularBandsViewer>("C");
    // Painting runs the pending rebuild and so clears the flag.
    const juce::Image image = Paint(viewer);
    EXPECT_FALSE(viewer.NeedsRebuild());
    // Full bands: the outline at the top-right band, opaque (mean 1).
    const juce::Point<float> band = viewer.GetShape().outline.front();
    // Image rows run downwards while the outline has y up, hence 100 - y.
    EXPECT_EQ(image.getPixelAt(static_cast<int>(band.x), 100 - static_cast<int>(band.y)).getGreen(), 255);
    model.SetValue(1, 0.0f);
    EXPECT_TRUE(viewer.NeedsRebuild());
    Paint(viewer);
    // The mean drops to 0.75, so the level becomes 1 - 0.25^3, about 0.984.
    EXPECT_LT(viewer.GetShape().level, 1.0f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
