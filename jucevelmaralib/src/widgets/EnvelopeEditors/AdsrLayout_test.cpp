/*
 * Checks the pure geometry behind an ADSR editor with numbers worked out by hand. The first tests
 * build a layout from a width, a segment count and a sustain size, then feed it to the Shift drag.
 * The others call the free functions for the edited point, the grid lines and the playing
 * position. Positions are in pixels with y growing downwards, so a falling level has a rising y.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/AdsrLayout.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(AdsrLayoutTest, AFullLinePlateauTakesItsShareAndTheSegmentsShareTheRest)
{
    // The plateau takes 400 x 1 / 4 = 100 pixels, and the remaining 300 shared by four segments
    // give 75 each.
    const AdsrLayout layout(400.0f, AdsrTimeSegments(true, true, true), 1.0f);
    EXPECT_EQ(layout.segments, 4);
    EXPECT_FLOAT_EQ(layout.sustainWidth, 100.0f);
    EXPECT_FLOAT_EQ(layout.segmentSpan, 75.0f);
    EXPECT_FLOAT_EQ(layout.TimeFraction(75.0f), 1.0f);
    EXPECT_FLOAT_EQ(layout.TimeFraction(90.0f), 1.0f) << "no segment spans more";
    EXPECT_FLOAT_EQ(layout.TimeFraction(-5.0f), 0.0f);
}

TEST(AdsrLayoutTest, TheDecayAloneSpansTheWholeWidth)
{
    const AdsrLayout layout(400.0f, AdsrTimeSegments(false, false, false), 0.0f);
    EXPECT_EQ(layout.segments, 1);
    EXPECT_FLOAT_EQ(layout.segmentSpan, 400.0f);
}

TEST(AdsrLayoutTest, AShiftDragTradesTheSegmentBeforeForTheSegmentAfter)
{
    // No plateau, three segments of 100 pixels; the attack peak at 50 between centres 0 and 100.
    const AdsrLayout layout(300.0f, 3, 0.0f);
    // The point at 80 is 80 of 100 pixels from the previous centre and 20 from the next, hence 0.8
    // and 0.2.
    const AdsrShiftDrag right = DragWithShift(layout, 80, 0, 100);
    EXPECT_EQ(right.x, 80);
    EXPECT_FLOAT_EQ(right.before, 0.8f);
    EXPECT_FLOAT_EQ(right.after, 0.2f);

    const AdsrShiftDrag past = DragWithShift(layout, 130, 0, 100);
    EXPECT_EQ(past.x, 100) << "stops at the next point";
    EXPECT_FLOAT_EQ(past.after, 0.0f);

    // The two limits conflict here: the previous centre allows at most 0 + 100, the next one asks
    // for at least 250 - 100 = 150. The 150 pixels left after the point clamp to a fraction of 1.
    const AdsrShiftDrag far = DragWithShift(layout, 5, 0, 250);
    EXPECT_EQ(far.x, 100) << "no further than a span from the previous point, which wins";
    EXPECT_FLOAT_EQ(far.before, 1.0f);
    EXPECT_FLOAT_EQ(far.after, 1.0f) << "the segment after spans no more than 100 pixels";
}

TEST(AdsrLayoutTest, TheEditedPointNeverGoesPastOne)
{
    EXPECT_FLOAT_EQ(EditedPointValue(2, 4), 0.5f);
    EXPECT_FLOAT_EQ(EditedPointValue(3, 2), 1.0f) << "point 3 of a two-segment envelope";
    // With zero segments the answer must be 0 rather than the result of a division by zero.
    EXPECT_FLOAT_EQ(EditedPointValue(1, 0), 0.0f);
}

TEST(AdsrLayoutTest, GridLinesFadeBetweenTheMainDivisions)
{
    struct Case {
        int divisions;
        int line;
        float factor;
    };
    const Case cases[] = {
        {8, 3, 1.0f},  {12, 3, 1.0f},    {12, 4, 0.35f},  {16, 8, 1.0f},  {16, 6, 0.35f},
        {32, 8, 1.0f}, {32, 12, 0.675f}, {32, 13, 0.35f}, {24, 16, 1.0f}, {24, 12, 0.35f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(AdsrGridLineFactor(c.line, c.divisions), c.factor) << c.divisions << " / " << c.line;
}

// From (100, 32) down to (150, 132), the release plateau 20 pixels long where there is one.
TEST(AdsrLayoutTest, ThePlayingPositionFollowsTheSegmentByFractionOrByLevel)
{
    struct Case {
        const char* what;
        float plateau;
        float bend;
        bool byLevel;
        float at;  // the fraction, or the level's y
        float x;
        float y;
    };
    // A plateau of 20 moves the start to 120, so half of the remaining 30 pixels gives x = 135.
    // The level 57 lies a quarter of the way from 32 to 132, so x = 112.5. With bend 2 the level
    // 82 is crossed between columns 135 and 136, and a level of 200 is never reached, so x stops
    // at the end while y stays as asked.
    const Case cases[] = {
        {"half way", 0.0f, 0.0f, false, 0.5f, 125.0f, 82.0f},
        {"after a plateau", 20.0f, 0.0f, false, 0.5f, 135.0f, 82.0f},
        {"bent", 0.0f, 2.0f, false, 0.5f, 125.0f, 32.0f + 100.0f * std::expm1(1.0f) / std::expm1(2.0f)},
        {"at a level", 0.0f, 0.0f, true, 57.0f, 112.5f, 57.0f},
        {"at a level after a plateau", 20.0f, 0.0f, true, 57.0f, 127.5f, 57.0f},
        {"at a level of a bent segment", 0.0f, 2.0f, true, 82.0f, 136.0f, 82.0f},
        {"below a bent segment", 0.0f, 2.0f, true, 200.0f, 150.0f, 200.0f},
    };
    for (const Case& c : cases) {
        const AdsrPhaseSegment segment{100.0f, 32.0f, 150.0f, 132.0f, c.plateau, c.bend};
        const AdsrMarker marker = c.byLevel ? FeedbackAtLevel(segment, c.at)
                                            : FeedbackAtFraction(segment, c.at);
        EXPECT_NEAR(marker.x, c.x, 1e-3f) << c.what;
        EXPECT_NEAR(marker.y, c.y, 1e-3f) << c.what;
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
