/*
 * Checks the loop arithmetic with plain numbers and no widgets: first how inserted and removed
 * points shift the boundaries, then the loop that would collapse at the end of the chain, and last
 * the limits on dragged pins.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/LoopBounds.h"

#include <gtest/gtest.h>

#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

// LoopBounds has no comparison operator, so the pair gives the expectations something to compare
// and print.
std::pair<int, int> Bounds(const LoopBounds& loop)
{
    return {loop.start, loop.end};
}

TEST(LoopBoundsTest, TheLoopKeepsItsPointsWhenPointsComeAndGo)
{
    const LoopBounds loop{1, 3};  // five points
    EXPECT_EQ(Bounds(LoopAfterInsert(loop, 2)), std::pair(1, 4));
    EXPECT_EQ(Bounds(LoopAfterInsert(loop, 1)), std::pair(2, 4)) << "inserted before the start";
    EXPECT_EQ(Bounds(LoopAfterInsert(loop, 4)), std::pair(1, 3)) << "inserted after the end";
    EXPECT_EQ(Bounds(LoopAfterInsert(loop, -1)), std::pair(1, 3)) << "nothing inserted";
    // Removing the start's own point pulls both boundaries down: the start goes from 1 to 0, and
    // the end from 3 to 2 because 2 still differs from the new start.
    EXPECT_EQ(Bounds(LoopAfterRemove(loop, 1, 4)), std::pair(0, 2));
    EXPECT_EQ(Bounds(LoopAfterRemove(loop, 2, 4)), std::pair(1, 2));
    EXPECT_EQ(Bounds(LoopAfterRemove(loop, 4, 4)), std::pair(1, 3));
    EXPECT_EQ(Bounds(LoopAfterRemove(loop, 0, 4)), std::pair(1, 3)) << "the first point is never removed";
}

TEST(LoopBoundsTest, ALoopThatWouldBecomeEmptyAtTheLastPointMovesBackButNotBeforeTheFirst)
{
    EXPECT_EQ(Bounds(LoopAfterRemove({2, 3}, 3, 3)), std::pair(1, 2));
    // Here the loop does collapse to {0, 0}, although default rules call for a span of one:
    // LoopAfterRemove takes no rules, and its start stops at 0.
    EXPECT_EQ(Bounds(LoopAfterRemove({0, 1}, 1, 2)), std::pair(0, 0)) << "the start stays at the first point";
    EXPECT_EQ(Bounds(LoopAfterRemove({1, 2}, 2, 4)), std::pair(1, 2))
        << "not at the last point: the end takes the next one";
}

TEST(LoopBoundsTest, PinsGoToTheNearestPointWithinTheLoopRules)
{
    const std::vector<int> centres{0, 100, 200, 300, 400};
    EXPECT_EQ(NearestPoint(centres, 140), 1);
    EXPECT_EQ(NearestPoint(centres, 150), 1) << "the first on a tie";
    EXPECT_EQ(NearestPoint({}, 10), -1);

    const LoopBounds loop{1, 3};
    const LoopRules strict;
    const LoopRules loose{.supportEmptyLoop = true, .loopOnLastPoint = true};
    EXPECT_EQ(StartPinTarget(3, loop, strict), 2) << "one point before the end";
    EXPECT_EQ(StartPinTarget(3, loop, loose), 3);
    EXPECT_EQ(EndPinTarget(4, loop, 5, strict), 3) << "never the last point";
    EXPECT_EQ(EndPinTarget(4, loop, 5, loose), 4);
    EXPECT_EQ(EndPinTarget(0, loop, 5, strict), 2) << "one point after the start";
    EXPECT_EQ(LastLoopEnd(5, strict), 3);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
