#include "jucevelmaralib/src/widgets/EnvelopeEditors/AdsrLayout.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(AdsrLayoutTest, AFullLinePlateauTakesItsShareAndTheSegmentsShareTheRest)
{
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
    const AdsrShiftDrag right = DragWithShift(layout, 80, 0, 100);
    EXPECT_EQ(right.x, 80);
    EXPECT_FLOAT_EQ(right.before, 0.8f);
    EXPECT_FLOAT_EQ(right.after, 0.2f);

    const AdsrShiftDrag past = DragWithShift(layout, 130, 0, 100);
    EXPECT_EQ(past.x, 100) << "stops at the next point";
    EXPECT_FLOAT_EQ(past.after, 0.0f);

    const AdsrShiftDrag far = DragWithShift(layout, 5, 0, 250);
    EXPECT_EQ(far.x, 100) << "no further than a span from the previous point, which wins";
    EXPECT_FLOAT_EQ(far.before, 1.0f);
    EXPECT_FLOAT_EQ(far.after, 1.0f) << "the segment after spans no more than 100 pixels";
}

TEST(AdsrLayoutTest, TheEditedPointNeverGoesPastOne)
{
    EXPECT_FLOAT_EQ(EditedPointValue(2, 4), 0.5f);
    EXPECT_FLOAT_EQ(EditedPointValue(3, 2), 1.0f) << "point 3 of a two-segment envelope";
    EXPECT_FLOAT_EQ(EditedPointValue(1, 0), 0.0f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
