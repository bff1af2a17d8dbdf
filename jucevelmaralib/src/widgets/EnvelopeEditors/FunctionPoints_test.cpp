/*
 * Checks the curve formula, the point editing operations and the pixel grid against results worked
 * out by hand. Most tests build a small function through one helper, apply one operation and
 * compare the whole point list through another, so a wrong order at equal x fails as surely as a
 * wrong position. The edge continuity flag is part of the setup, because it decides whether the
 * list wraps around the period or has two fixed ends. No test needs a window or a graphics
 * context.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionPoints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

// SetPoints neither sorts nor clamps, so the callers must list their points in ascending x.
FunctionPoints Function(std::vector<FunctionPoint> points, bool edgeContinuity = true)
{
    FunctionPoints function;
    function.edgeContinuity = edgeContinuity;
    function.SetPoints(std::move(points));
    return function;
}

// The fatal size check keeps the loop from indexing past the shorter list, but it leaves only this
// helper and the calling test runs on. Bends get a wider tolerance than positions because their
// scale reaches 1000 instead of 1.
void ExpectPoints(const FunctionPoints& function, const std::vector<FunctionPoint>& expected)
{
    ASSERT_EQ(function.Count(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_NEAR(function[i].x, expected[i].x, 1e-6);
        EXPECT_NEAR(function[i].y, expected[i].y, 1e-6);
        EXPECT_NEAR(function[i].bend, expected[i].bend, 1e-3);
    }
}

TEST(FunctionCurveTest, TheCurveFollowsItsBendAndMode)
{
    // The cosine ease a quarter of the way along: (1 - cos 45 degrees) / 2 is about 0.146, so the
    // tension curve is near 14.6 where the straight line is at 25.
    const float ease = (1.0f - std::cos(std::numbers::pi_v<float> * 0.25f)) / 2.0f;
    struct Case {
        const char* what;
        float bend;
        bool tension;
        float x;
        float y;
    };
    // The two steps are probed close to the end where they jump: bend 1000 still gives 0 at x 90,
    // and bend -1000 already gives 100 at x 10. A straight line would give 90 and 10 there.
    for (const Case c : {Case{"straight at bend 0", 0.0f, false, 25.0f, 25.0f},
                         Case{"a step at the start value", 1000.0f, false, 90.0f, 0.0f},
                         Case{"a step at the end value", -1000.0f, false, 10.0f, 100.0f},
                         Case{"a cosine ease with tension", 0.0f, true, 25.0f, 100.0f * ease},
                         Case{"tension starts at the start", 500.0f, true, 0.0f, 0.0f},
                         Case{"tension ends at the end", -500.0f, true, 100.0f, 100.0f}}) {
        EXPECT_NEAR(FunctionCurveValue(0.0f, 0.0f, 100.0f, 100.0f, c.x, c.bend, c.tension, 1000.0f), c.y,
                    1e-3)
            << c.what;
    }
}

TEST(FunctionCurveTest, AnExponentialBendStaysBetweenTheEndsAndAVerticalStepGivesItsStart)
{
    // The straight line from 10 to 90 passes 50 at this x, so a value between 10 and 50 shows both
    // that the curve bends and which way.
    const float bent = FunctionCurveValue(0.0f, 10.0f, 100.0f, 90.0f, 50.0f, 8.0f, false, 1000.0f);
    EXPECT_GT(bent, 10.0f);
    EXPECT_LT(bent, 50.0f) << "a positive bend holds near the start value";
    // With both ends at x 40 the segment has no width to divide by; the start value 10 is the
    // defined answer.
    EXPECT_FLOAT_EQ(FunctionCurveValue(40.0f, 10.0f, 40.0f, 90.0f, 40.0f, 0.0f, false, 1000.0f), 10.0f);
}

TEST(FunctionPointsTest, ShiftingForwardWrapsTheEndPointOntoTheStartsNewPlace)
{
    // With four divisions the step is 0.25. The point at 0 moves to 0.25, and the one at 1 moves
    // to 1.25 and wraps to 0.25 as well, which counts as one wrap. The wrapped point comes first,
    // so the level falls from 0.8 to 0.2 there.
    FunctionPoints function = Function({{0.0f, 0.2f}, {1.0f, 0.8f}});
    function.horizontalDivisions = 4;
    EXPECT_EQ(function.Shift(false), 1);
    ExpectPoints(function, {{0.25f, 0.8f}, {0.25f, 0.2f}});
}

// At equal x after a shift the point that came from x >= 1 goes first; a vertical step that moved
// whole keeps its order.
TEST(FunctionPointsTest, AfterAShiftTiesPutTheWrappedPointFirstAndKeepTheOthersInOrder)
{
    // Two ties arise from one shift. At 0.25 the point from x 1 overtakes the one from x 0,
    // although it stood last in the list; at 0.75 neither point wrapped, so the step keeps rising
    // from 0.2 to 0.8. Sorting by x alone would not give the first order.
    FunctionPoints function = Function({{0.0f, 0.1f}, {0.5f, 0.2f}, {0.5f, 0.8f}, {1.0f, 0.9f}});
    function.horizontalDivisions = 4;
    EXPECT_EQ(function.Shift(false), 1);
    ExpectPoints(function, {{0.25f, 0.9f}, {0.25f, 0.1f}, {0.75f, 0.2f}, {0.75f, 0.8f}});
}

TEST(FunctionPointsTest, ShiftingBackwardWrapsBelowZeroAndSmallGridsStepInQuarters)
{
    struct Case {
        unsigned divisions;
        float step;
    };
    // Grids of 2 and 3 move by half a column (1/4 and 1/6), the grid of 16 by a whole one.
    for (const Case c : {Case{2, 0.25f}, Case{3, 1.0f / 6.0f}, Case{16, 1.0f / 16.0f}}) {
        FunctionPoints function = Function({{0.0f, 0.2f}, {0.5f, 0.8f}});
        function.horizontalDivisions = c.divisions;
        EXPECT_EQ(function.Shift(true), -1) << c.divisions;
        // With a step of 0.25 the point at 0 goes to -0.25 and wraps to 0.75, while the point at
        // 0.5 goes to 0.25. The former second point therefore leads the list.
        ExpectPoints(function, {{0.5f - c.step, 0.8f}, {1.0f - c.step, 0.2f}});
    }
}

TEST(FunctionPointsTest, WithoutEdgeContinuityNothingShifts)
{
    FunctionPoints function = Function({{0.0f, 0.2f}, {1.0f, 0.8f}}, false);
    EXPECT_EQ(function.Shift(false), 0);
    ExpectPoints(function, {{0.0f, 0.2f}, {1.0f, 0.8f}});
}

TEST(FunctionPointsTest, AHorizontalMirrorReversesThePointsAndCarriesTheBendsBackwards)
{
    // A bend belongs to the segment that starts at its point, so reversing the points hands it to
    // the other end. The segment from 0.25 to 0.5 with bend 200 becomes the one from 0.5 to 0.75
    // with bend -200. The last point's 300 describes the segment across the period's edge and
    // stays with the last point, negated.
    FunctionPoints function = Function({{0.0f, 0.0f, 100.0f}, {0.25f, 1.0f, 200.0f}, {0.5f, 0.5f, 300.0f}});
    function.MirrorHorizontal();
    ExpectPoints(function, {{0.5f, 0.5f, -200.0f}, {0.75f, 1.0f, -100.0f}, {1.0f, 0.0f, -300.0f}});
    function.MirrorHorizontal();
    ExpectPoints(function, {{0.0f, 0.0f, 100.0f}, {0.25f, 1.0f, 200.0f}, {0.5f, 0.5f, 300.0f}});
}

TEST(FunctionPointsTest, AVerticalMirrorFlipsTheLevelsAndKeepsTheBends)
{
    // The bend keeps its sign because a positive one holds near the start value, whether the
    // segment rises or falls.
    FunctionPoints function = Function({{0.0f, 0.25f, 40.0f}, {1.0f, 1.0f}});
    function.MirrorVertical();
    ExpectPoints(function, {{0.0f, 0.75f, 40.0f}, {1.0f, 0.0f}});
}

TEST(FunctionPointsTest, DuplicatingRepeatsTheCompressedFunctionInTheSecondHalf)
{
    // Halving puts the first copy at 0 and 0.5 and the second at 0.5 and 1. At the seam the end of
    // the first copy must precede the start of the second, or the drop from 1 to 0 would turn into
    // a spike.
    FunctionPoints function = Function({{0.0f, 0.0f}, {1.0f, 1.0f, 300.0f}});
    function.Duplicate();
    ExpectPoints(function, {{0.0f, 0.0f}, {0.5f, 1.0f, 300.0f}, {0.5f, 0.0f}, {1.0f, 1.0f, 300.0f}});
}

TEST(FunctionPointsTest, DrawingIntoAnEmptyFunctionMakesTheColumnFromTheFloor)
{
    // An empty function counts as level 0 on both sides, so the outer points of the two jumps lie
    // at 0. The column is one sixteenth wide.
    FunctionPoints function;
    const std::vector<std::size_t> added = function.DrawColumn(0.5f, 0.5625f, 0.75f, ColumnKind::Flat);
    ExpectPoints(function, {{0.5f, 0.0f}, {0.5f, 0.75f}, {0.5625f, 0.75f}, {0.5625f, 0.0f}});
    EXPECT_EQ(added, (std::vector<std::size_t>{0, 1, 2, 3}));
}

TEST(FunctionPointsTest, ARampColumnJumpsInAndOutOfTheFunction)
{
    struct Case {
        ColumnKind kind;
        float start;
        float end;
    };
    for (const Case c : {Case{ColumnKind::Flat, 0.8f, 0.8f}, Case{ColumnKind::RampUp, 0.0f, 0.8f},
                         Case{ColumnKind::RampDown, 0.8f, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // On the diagonal the value equals x, so the outer points of the jumps must be 0.25 and
        // 0.5. They keep the function outside the column as it was; only the two inner points
        // depend on the kind.
        FunctionPoints function = Function({{0.0f, 0.0f}, {1.0f, 1.0f}}, false);
        const std::vector<std::size_t> added = function.DrawColumn(0.25f, 0.5f, 0.8f, c.kind);
        ExpectPoints(
            function,
            {{0.0f, 0.0f}, {0.25f, 0.25f}, {0.25f, c.start}, {0.5f, c.end}, {0.5f, 0.5f}, {1.0f, 1.0f}});
        EXPECT_EQ(added, (std::vector<std::size_t>{1, 2, 3, 4}));
    }
}

TEST(FunctionPointsTest, RedrawingAColumnMovesItsStepsInsteadOfAddingPoints)
{
    // SetColumnLevel changes the two inner points and leaves the outer ones at 0.25 and 0.5.
    // Drawing the same column again finds both steps in place, so it reports no added index.
    FunctionPoints function = Function({{0.0f, 0.0f}, {1.0f, 1.0f}}, false);
    function.DrawColumn(0.25f, 0.5f, 0.8f, ColumnKind::Flat);
    function.SetColumnLevel(0.25f, 0.5f, 0.6f, ColumnKind::Flat);
    const std::vector<FunctionPoint> levelled{{0.0f, 0.0f}, {0.25f, 0.25f}, {0.25f, 0.6f},
                                              {0.5f, 0.6f}, {0.5f, 0.5f},   {1.0f, 1.0f}};
    ExpectPoints(function, levelled);
    EXPECT_TRUE(function.DrawColumn(0.25f, 0.5f, 0.6f, ColumnKind::Flat).empty());
    ExpectPoints(function, levelled);
}

TEST(FunctionPointsTest, TheLinearValueWrapsAroundThePeriod)
{
    // The segment that leaves 0.75 reaches the first point one period later, at 1.25. Both x 0 and
    // x 1 lie halfway along it, between 0.6 and 0.2, which gives 0.4.
    const FunctionPoints function = Function({{0.25f, 0.2f}, {0.75f, 0.6f}});
    EXPECT_NEAR(function.LinearValueAt(0.0f), 0.4f, 1e-6);
    EXPECT_NEAR(function.LinearValueAt(0.5f), 0.4f, 1e-6);
    EXPECT_NEAR(function.LinearValueAt(1.0f), 0.4f, 1e-6);
}

TEST(FunctionPointsTest, TheEndsStayWithoutEdgeContinuity)
{
    FunctionPoints open = Function({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}, false);
    EXPECT_FALSE(open.RemovePoint(0));
    EXPECT_FALSE(open.RemovePoint(2));
    // An index beyond the list is refused in the same way as a protected end.
    EXPECT_FALSE(open.RemovePoint(7));
    EXPECT_TRUE(open.RemovePoint(1));
    ExpectPoints(open, {{0.0f, 0.0f}, {1.0f, 0.0f}});
    FunctionPoints periodic = Function({{0.0f, 0.0f}, {1.0f, 1.0f}});
    EXPECT_TRUE(periodic.RemovePoint(0));
    ExpectPoints(periodic, {{1.0f, 1.0f}});
}

TEST(FunctionPointsTest, InsertedPointsLandBesideEqualXAsAskedWithTheirBendLimited)
{
    FunctionPoints function = Function({{0.5f, 0.5f}});
    function.maxTension = 200.0f;
    // The bend 900 is cut to the maximum tension of 200. The first insertion goes behind the
    // existing point, the second in front of it, and the third is clamped from (-3, 2) to (0, 1)
    // and so leads the list.
    EXPECT_EQ(function.InsertNormalisedPoint(0.5f, 1.0f, 900.0f, false), 1u);
    EXPECT_EQ(function.InsertNormalisedPoint(0.5f, 0.0f, 0.0f, true), 0u);
    EXPECT_EQ(function.InsertNormalisedPoint(-3.0f, 2.0f, 0.0f, true), 0u);
    ExpectPoints(function, {{0.0f, 1.0f}, {0.5f, 0.0f}, {0.5f, 0.5f}, {0.5f, 1.0f, 200.0f}});
}

TEST(FunctionPointsTest, TheDefaultIsOneMiddlePointWhenPeriodicElseTheTwoEnds)
{
    FunctionPoints periodic;
    // The last level, 1, has no effect here, since the periodic default has a single point.
    periodic.SetDefault(0.5f, 1.0f);
    ExpectPoints(periodic, {{0.5f, 0.5f}});
    FunctionPoints open = Function({}, false);
    open.SetDefault(0.0f, 1.0f);
    ExpectPoints(open, {{0.0f, 0.0f}, {1.0f, 1.0f}});
}

TEST(FunctionPointsTest, AMovedPointStaysBetweenItsNeighboursAndOpenEndsStayOnTheEdges)
{
    struct Case {
        const char* what;
        bool edgeContinuity;
        std::size_t index;
        float x;
        float movedX;
    };
    // Inner limits come from the neighbours: the middle point stops at 0.75 and the last one at
    // 0.25. An open end ignores the requested x altogether, while a periodic end takes it as long
    // as no neighbour is in the way.
    for (const Case c :
         {Case{"an inner point past its right neighbour", true, 1, 0.9f, 0.75f},
          Case{"a last point past its left neighbour", true, 2, 0.1f, 0.25f},
          Case{"an open first point", false, 0, 0.2f, 0.0f}, Case{"an open last point", false, 2, 0.3f, 1.0f},
          Case{"a periodic first point", true, 0, 0.2f, 0.2f},
          Case{"a periodic last point", true, 2, 0.3f, 0.3f}}) {
        FunctionPoints function = Function({{0.0f, 0.0f}, {0.25f, 0.5f}, {0.75f, 1.0f}}, c.edgeContinuity);
        // Puts the last point on the right edge, where the open case expects it to remain.
        if (c.index == 2)
            function.SetPosition(2, 1.0f, 1.0f);
        // The height 2 is out of range on purpose; each case must end at 1.
        function.MovePoint(c.index, c.x, 2.0f);
        EXPECT_FLOAT_EQ(function[c.index].x, c.movedX) << c.what;
        EXPECT_FLOAT_EQ(function[c.index].y, 1.0f) << c.what;
    }
}

TEST(FunctionScreenTest, SnappingPullsEachAxisOntoANearGridLineOnly)
{
    const FunctionScreen screen{.width = 660.0f, .height = 260.0f, .margin = 10.0f};
    // The drawing area is 640 x 240 pixels, so the 4th column line is at 10 + 4 * 40 = 170 and the
    // middle row at 10 + 120 = 130. Both tolerances come to 10 pixels: x is 1 away and snaps, y is
    // 15 away and stays.
    float x = 171.0f, y = 145.0f;  // 1 pixel right of the 4th of 16 columns; 15 below the middle row
    screen.Snap(x, y, 16, 2);
    EXPECT_FLOAT_EQ(x, 170.0f);
    EXPECT_FLOAT_EQ(y, 145.0f);
    y = 121.0f;
    screen.Snap(x, y, 16, 2);
    EXPECT_FLOAT_EQ(y, 130.0f) << "within 1/24 of the drawing height of the middle row";
    // (170 - 10) / 640 is 0.25. A pixel above the widget is limited to 1, because y grows upward.
    EXPECT_FLOAT_EQ(screen.NormalisedX(170.0f), 0.25f);
    EXPECT_FLOAT_EQ(screen.NormalisedY(-50.0f), 1.0f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
