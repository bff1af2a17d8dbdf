/*
 * Checks the outline first as plain coordinates and then through an icon built from XML, whose
 * pixels show that parameter changes reach the drawing. The pixel positions follow from the same
 * geometry as the coordinates, so a change to padding, stroke or slope affects both kinds of test.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/EQIconVisualizer.h"

#include "jucevelmaralib/src/widgets/smallwidgets/testing/SmallWidgetsTest.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Point = juce::Point<float>;
using testing::ElementsAre;

TEST(EqIconOutline, FollowsTheCutsAcrossTheUsableSpan)
{
    // 50x20 at scale 1, thickness 2, slope 5: x from 1 to 49, y from 1 to 19, span 38.
    const EqIconCurve curve{0.0f, 0.0f, 2.0f, 5.0f};
    const juce::Rectangle<float> size(0, 0, 50, 20);
    EXPECT_THAT(EqIconOutline(size, 1.0f, curve, 0.0f, 1.0f), ElementsAre(Point(1, 1), Point(49, 1)));
    // The rise meets the top at 1 + 5 + 0.5 * 38 = 25 and starts one slope earlier, at 20.
    EXPECT_THAT(EqIconOutline(size, 1.0f, curve, 0.5f, 1.0f),
                ElementsAre(Point(1, 19), Point(20, 19), Point(25, 1), Point(49, 1)));
    EXPECT_THAT(EqIconOutline(size, 1.0f, curve, 0.0f, 0.5f),
                ElementsAre(Point(1, 1), Point(25, 1), Point(30, 19), Point(49, 19)));
    // A low cut above the high cut rises where the high cut falls.
    const auto crossed = EqIconOutline(size, 1.0f, curve, 0.8f, 0.3f);
    // Both cuts are active, hence six points; numbers 2 and 3 are the top corners, which coincide
    // here at about 17.4.
    ASSERT_EQ(crossed.size(), 6u);
    EXPECT_FLOAT_EQ(crossed[2].x, 6.0f + 0.3f * 38.0f);
    EXPECT_FLOAT_EQ(crossed[3].x, crossed[2].x);
    // At scale 2 every length doubles.
    EXPECT_THAT(EqIconOutline({0, 0, 100, 40}, 2.0f, curve, 0.5f, 1.0f),
                ElementsAre(Point(2, 38), Point(40, 38), Point(50, 2), Point(98, 2)));
}

TEST(EqIconOutline, APaddingWiderThanHalfTheIconLeavesNoWidth)
{
    // The inner width would be 20 - 32 = -12 and becomes 0, so the last point falls back on the
    // left edge, 15 + 1 = 16. The span is then -10, which must still give finite numbers.
    const auto points = EqIconOutline({0, 0, 20, 20}, 1.0f, {15.0f, 0.0f, 2.0f, 5.0f}, 0.5f, 0.5f);
    for (const Point& point : points)
        EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
    EXPECT_EQ(points.back().x, 16.0f);
}

class EQIconVisualizerTest : public Testing::SmallWidgetsTest {
protected:
    // The order of the two parameters decides their roles: 1 is the low cut, 2 the high cut.
    EQIconVisualizer& BuildIcon(const std::string& attributes = "")
    {
        return BuildOne<EQIconVisualizer>(
            R"(<eq-icon-visualizer title="EQ" x="0" y="0" w="50" h="20" text-color="ffff0000" )" +
                attributes +
                R"(><multiple_params param="1"/><multiple_params param="2"/></eq-icon-visualizer>)",
            "EQ");
    }
};

TEST_F(EQIconVisualizerTest, FollowsItsTwoParametersAndDrawsInTheTextColour)
{
    model.Add(1);
    // The high cut has to start at 1, since only the cuts 0 and 1 together give the flat line.
    model.Add(2, 0, 1.0f);
    EQIconVisualizer& icon = BuildIcon(R"(curve-thickness="2" curve-slope-in-pixels="4")");
    EXPECT_EQ(icon.GetCurve().thickness, 2.0f);
    EXPECT_EQ(icon.GetCurve().slope, 4.0f);
    const juce::Image flat = Paint(icon);
    // A stroke of 2 centred on y = 1 covers rows 0 and 1, so row 18 must stay empty.
    EXPECT_EQ(flat.getPixelAt(25, 1).getARGB(), 0xFFFF0000u);
    EXPECT_EQ(flat.getPixelAt(25, 18).getAlpha(), 0);

    model.Set(1, 0.5f);
    model.Set(2, 0.75f);
    EXPECT_EQ(icon.GetLowCut(), 0.5f);
    EXPECT_EQ(icon.GetHighCut(), 0.75f);
    const juce::Image band = Paint(icon);
    // With slope 4 the rise starts at x = 21, so at x = 3 the line still runs along the bottom,
    // covering rows 18 and 19.
    EXPECT_EQ(band.getPixelAt(3, 18).getARGB(), 0xFFFF0000u);
    EXPECT_EQ(band.getPixelAt(3, 1).getAlpha(), 0);
}

TEST_F(EQIconVisualizerTest, NeedsBothParameters)
{
    model.Add(1);
    // A single param attribute supplies only the low cut, so the second entry is the missing one.
    EXPECT_THAT(BuildError(R"(<eq-icon-visualizer title="EQ" x="0" y="0" w="50" h="20" param="1"/>)"),
                testing::HasSubstr("EQ: Missing required parameter ."));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
