/*
 * Checks the slot shifting, the relative x corrections and the arithmetic helpers of the envelope
 * points with small hand-computed cases. Most slot tests start from FourPoints, whose one spare
 * slot allows a single insertion before the envelope is full.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/EnvelopePoints.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;

// Four points at x 0, 0.25, 0.5, 1 with curves 0.1, 0.2, 0.3 in a five-slot envelope.
EnvelopePoints FourPoints()
{
    // Slot 4 and curve 3 lie beyond the four points; their values show up in the expectations
    // below when entries move.
    EnvelopePoints points(5);
    points.count = 4;
    points.x = {0.0f, 0.25f, 0.5f, 1.0f, 0.0f};
    points.curves = {0.1f, 0.2f, 0.3f, 0.5f};
    return points;
}

TEST(EnvelopePointsTest, FewerThanTwoSlotsAreRefused)
{
    try {
        EnvelopePoints points(1);
        FAIL() << "built";
    } catch (const std::logic_error& e) {
        // The exact text is compared, so rewording the message breaks this test.
        EXPECT_STREQ(e.what(), "BasicMultiPointEnvelopEditor needs at least 2 points");
    }
}

TEST(EnvelopePointsTest, OpeningASlotMovesTheLaterPointsAndTheirSegmentsUp)
{
    EnvelopePoints points = FourPoints();
    ASSERT_TRUE(points.OpenSlot(2, true));
    EXPECT_EQ(points.count, 5);
    // The opened slot 2 reads 0, ready for the caller's values, while 0.5 and 1 have moved to
    // slots 3 and 4.
    EXPECT_THAT(points.x, ElementsAre(0.0f, 0.25f, 0.0f, 0.5f, 1.0f));
    EXPECT_THAT(points.curves, ElementsAre(FloatEq(0.1f), FloatEq(0.2f), FloatEq(0.3f), FloatEq(0.3f)))
        << "the old segment 2 follows its points to 3";
    EXPECT_FALSE(points.OpenSlot(1, true)) << "full";
    EXPECT_EQ(points.count, 5);
}

TEST(EnvelopePointsTest, WithoutTensionEverySegmentStaysStraight)
{
    EnvelopePoints points = FourPoints();
    ASSERT_TRUE(points.OpenSlot(1, false));
    EXPECT_THAT(points.curves, ElementsAre(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST(EnvelopePointsTest, ClosingASlotMovesTheLaterPointsDownAndStopsAtMinPoints)
{
    EnvelopePoints points = FourPoints();
    ASSERT_TRUE(points.CloseSlot(1));
    EXPECT_EQ(points.count, 3);
    // Just the first three entries are live; the second 1.0 is what the shift left behind in slot
    // 3.
    EXPECT_THAT(points.x, ElementsAre(0.0f, 0.5f, 1.0f, 1.0f, 0.0f));
    EXPECT_THAT(points.curves, ElementsAre(FloatEq(0.1f), FloatEq(0.3f), FloatEq(0.3f), FloatEq(0.5f)));
    // Index 3 equals the count, so it is refused although the array has such an entry.
    EXPECT_FALSE(points.CloseSlot(3)) << "past the points";
    ASSERT_TRUE(points.CloseSlot(1));
    EXPECT_FALSE(points.CloseSlot(1)) << "two points are the least";
    EXPECT_EQ(points.count, 2);
}

TEST(EnvelopePointsTest, TheNextPointKeepsItsPlaceAroundAnInsertedOrRemovedPoint)
{
    struct Case {
        const char* what;
        XKeeping keeping;
        float afterInsert;
        float afterRemove;
    };
    // Slot 1 holds 0.25 and the next slot 0.5.
    const Case cases[] = {
        {"absolute", XKeeping::Absolute, 0.5f, 0.5f},
        {"distance", XKeeping::Distance, 0.25f, 0.75f},
        {"rate", XKeeping::Rate, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        EnvelopePoints inserted = FourPoints();
        inserted.KeepNextAfterInsert(1, c.keeping);
        EXPECT_FLOAT_EQ(inserted.x[2], c.afterInsert) << c.what;
        EnvelopePoints removed = FourPoints();
        removed.KeepNextBeforeRemove(1, c.keeping);
        EXPECT_FLOAT_EQ(removed.x[2], c.afterRemove) << c.what;
        removed.KeepNextBeforeRemove(3, c.keeping);
        EXPECT_FLOAT_EQ(removed.x[3], 1.0f) << c.what << ": nothing follows the last point";
    }
}

TEST(EnvelopePointsTest, APixelBetweenTwoCentresIsOnTheSegmentThatJoinsThem)
{
    const std::vector<int> centres{0, 100, 200, 400};
    struct Case {
        int x;
        int segment;
    };
    // Covers both sides and the ties: -3 lies left of the first centre, 0 and 100 lie exactly on
    // centres and take the segment to their right, and 450 lies past the last centre.
    for (const Case c : {Case{150, 1}, Case{-3, -1}, Case{0, 0}, Case{100, 1}, Case{450, 3}}) {
        EXPECT_EQ(SegmentIndexAt(centres, c.x), c.segment) << "x " << c.x;
    }
    EXPECT_EQ(SegmentIndexAt({}, 10), -1);
}

TEST(EnvelopePointsTest, TheGridSizeSlotChoosesAmongThreeColumnCounts)
{
    EXPECT_EQ(GridColumnsForSize(0.2), 128);
    EXPECT_EQ(GridColumnsForSize(0.5), 64);
    EXPECT_EQ(GridColumnsForSize(0.9), 32);
    // Sizes outside 0..1 are limited to the nearest choice: -1 x 3 = -3 becomes entry 0, and 7 x 3
    // = 21 becomes entry 2.
    EXPECT_EQ(GridColumnsForSize(-1.0), 128);
    EXPECT_EQ(GridColumnsForSize(7.0), 32);
}

TEST(EnvelopePointsTest, APositionNearerThanTheMagnetismToALineSnapsOntoIt)
{
    EXPECT_FLOAT_EQ(SnapToGrid(2.85f, 0.2f) / 8.0f, 3.0f / 8.0f);
    EXPECT_FLOAT_EQ(SnapToGrid(2.7f, 0.2f) / 8.0f, 2.7f / 8.0f);
    EXPECT_FLOAT_EQ(SnapToGrid(3.1f, 0.0f), 3.1f) << "no magnetism, no snapping";
}

TEST(EnvelopePointsTest, DiscreteValuesStayInsideTheRange)
{
    EXPECT_FLOAT_EQ(DiscreteValue(2, 5), 0.5f);
    EXPECT_FLOAT_EQ(DiscreteValue(-1, 5), 0.0f) << "a boundary before the first point";
    EXPECT_FLOAT_EQ(DiscreteValue(7, 5), 1.0f);
    EXPECT_FLOAT_EQ(DiscreteValue(3, 1), 0.0f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
