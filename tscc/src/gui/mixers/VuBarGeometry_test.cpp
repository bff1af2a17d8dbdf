/*
 * Checks how a level, a peak and a style become coloured segments, and how overlapping segments
 * become bands that each hold one stack of colours. Segment expectations allow a small rounding
 * error, while band edges must match exactly. Two further tests pin the tint arithmetic and the
 * lookup of load thresholds by choice index.
 */
#include "tscc/src/gui/mixers/VuBarGeometry.h"

#include <gmock/gmock.h>

namespace Velmara::Tessaro {
namespace {

MATCHER_P3(Segment, colour, bottom, top, "")
{
    return arg.colour == colour && std::abs(arg.bottom - bottom) < 1e-4f && std::abs(arg.top - top) < 1e-4f;
}

using ::testing::ElementsAre;

class VuBarGeometryTest : public ::testing::Test {
protected:
    VuBarGeometryTest()
    {
        style.loadThreshold = 0.8f;
        style.lowThreshold = 0.2f;
        style.scale = 1.5f;
        style.peakCursorSize = 0.01f;
    }
    VuBarStyle style;
    // The fixture leaves the style's signal and load colours unset, so these two must equal the
    // defaults of VuBarStyle.
    const juce::Colour signal{0xFF0000FF};
    const juce::Colour load{0xFFFFA500};
    const juce::Colour low{0xFF00FF00};
};

TEST_F(VuBarGeometryTest, WithoutALowColourTheBarStartsAtTheBottomInTheSignalColour)
{
    // The last number is a height, not a top edge: 10 + 0.5 * 100 = 60.
    EXPECT_THAT(VuBarSegments(0.5f, 0.0f, 10.0f, 100.0f, style), ElementsAre(Segment(signal, 10.0f, 60.0f)));
}

TEST_F(VuBarGeometryTest, TheLowPartIsFollowedByAGapOfTwiceTheScale)
{
    style.lowLoad = low;
    // The low part ends at 0.2 * 100 = 20, and the gap of 2 * 1.5 = 3 puts the next segment at 23.
    EXPECT_THAT(VuBarSegments(0.5f, 0.0f, 0.0f, 100.0f, style),
                ElementsAre(Segment(low, 0.0f, 20.0f), Segment(signal, 23.0f, 50.0f)));
}

TEST_F(VuBarGeometryTest, AboveTheLoadThresholdTheLoadSegmentAndAPeakMarkerFollow)
{
    // The marker is 0.01 * 100 = 1 thick and ends at the peak, so 0.95 gives 94 to 95. It takes
    // the load colour above the threshold of 0.8 and the signal colour below it.
    EXPECT_THAT(
        VuBarSegments(0.9f, 0.95f, 0.0f, 100.0f, style),
        ElementsAre(Segment(signal, 0.0f, 80.0f), Segment(load, 83.0f, 90.0f), Segment(load, 94.0f, 95.0f)));
    EXPECT_THAT(VuBarSegments(0.3f, 0.5f, 0.0f, 100.0f, style),
                ElementsAre(Segment(signal, 0.0f, 30.0f), Segment(signal, 49.0f, 50.0f)));
}

TEST_F(VuBarGeometryTest, ADisabledMeterIsDrawnInTheDisabledColourOnly)
{
    style.lowLoad = low;
    style.disabled = juce::Colour(0xFF808080);
    for (const VuBarSegment& segment : VuBarSegments(0.9f, 1.0f, 0.0f, 100.0f, style))
        EXPECT_EQ(segment.colour, *style.disabled);
}

MATCHER_P3(Band, stack, bottom, top, "")
{
    return arg.stack == std::vector<juce::Colour>(stack) && arg.bottom == bottom && arg.top == top;
}

using Colours = std::vector<juce::Colour>;

TEST_F(VuBarGeometryTest, TheBarsHeightIsCutWhereItsCoveringSegmentsChange)
{
    // A marker apart from the bar; one over the top of the load segment; the low part with the
    // reversed span above it; an empty segment; two segments meeting in the same colour.
    EXPECT_THAT(VuBarRuns({{signal, 0.0f, 30.0f}, {signal, 49.0f, 50.0f}}),
                ElementsAre(Band(Colours{signal}, 0.0f, 30.0f), Band(Colours{signal}, 49.0f, 50.0f)));
    // From 96 to 97 both segments cover the bar, so the band lists both colours in the order
    // given.
    EXPECT_THAT(
        VuBarRuns({{signal, 0.0f, 80.0f}, {load, 83.0f, 97.0f}, {signal, 96.0f, 100.0f}}),
        ElementsAre(Band(Colours{signal}, 0.0f, 80.0f), Band(Colours{load}, 83.0f, 96.0f),
                    Band((Colours{load, signal}), 96.0f, 97.0f), Band(Colours{signal}, 97.0f, 100.0f)));
    EXPECT_THAT(VuBarRuns({{low, 0.0f, 5.0f}, {signal, 7.0f, 5.0f}}),
                ElementsAre(Band(Colours{low}, 0.0f, 5.0f), Band(Colours{signal}, 5.0f, 7.0f)));
    EXPECT_THAT(VuBarRuns({{signal, 0.0f, 0.0f}}), ::testing::IsEmpty());
    EXPECT_THAT(VuBarRuns({{signal, 0.0f, 10.0f}, {signal, 10.0f, 20.0f}}),
                ElementsAre(Band(Colours{signal}, 0.0f, 20.0f)));
}

TEST(VuBarTintTest, MovesEachChannelTowardsWhiteAndKeepsTheAlpha)
{
    // Red and green rise from 0 to 0x5F (95), blue is already at 255, and alpha stays 0x80.
    EXPECT_EQ(VuBarTint(juce::Colour(0x800000FFu)), juce::Colour(0x805F5FFFu));
}

TEST(LoadThresholdTest, ChoicesMapToTheirDecibelsAndOthersToNothing)
{
    EXPECT_EQ(LoadThresholdDb(0), -1.0f);
    EXPECT_EQ(LoadThresholdDb(4), -12.0f);
    EXPECT_FALSE(LoadThresholdDb(5).has_value());
    EXPECT_FALSE(LoadThresholdDb(-1).has_value());
}

}  // namespace
}  // namespace Velmara::Tessaro
