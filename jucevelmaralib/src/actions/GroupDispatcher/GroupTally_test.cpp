/*
 * Checks the tally and the border and click rules on plain numbers, without building a dispatcher.
 * The tally tests pass the groups of all nodes as they stand after a move, as the dispatcher does.
 */
#include "jucevelmaralib/src/actions/GroupDispatcher/GroupTally.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(GroupTally, AMoveTellsTheNewGroupFilledAndTheOldOneEmptied)
{
    GroupTally tally;
    // Node one of two has just joined group 2 and is its only member.
    EXPECT_THAT(tally.Moved(0, 2, {2, 0}), ElementsAre(GroupEmptiness{2, false}));
    EXPECT_THAT(tally.Moved(0, 2, {2, 2}), IsEmpty()) << "a second member";
    // Group 2 still has a member, so only group 3 is reported; the next move takes that last
    // member away.
    EXPECT_THAT(tally.Moved(2, 3, {3, 2}), ElementsAre(GroupEmptiness{3, false}));
    EXPECT_THAT(tally.Moved(2, 3, {3, 3}), ElementsAre(GroupEmptiness{2, true}));
    EXPECT_THAT(tally.Moved(3, 3, {3, 3}), IsEmpty()) << "a node that stayed";
}

TEST(GroupTally, GroupsOutsideTheRangeCountAsNoGroup)
{
    GroupTally tally;
    // 7 clamps to 0, so the move goes from no group to no group and reports nothing.
    EXPECT_THAT(tally.Moved(0, 7, {7}), IsEmpty());
    EXPECT_EQ(tally.Count(7), tally.Count(0));
    EXPECT_EQ(ClampedGroup(5), 0);
    EXPECT_EQ(ClampedGroup(-1), 0);
    EXPECT_EQ(BorderOfGroup(6, false), BorderOfGroup(0, false));
}

TEST(GroupTally, ARecountTellsEveryGroupInOrder)
{
    GroupTally tally;
    EXPECT_THAT(tally.Recount({4, 1, 4}), ElementsAre(GroupEmptiness{1, false}, GroupEmptiness{2, true},
                                                      GroupEmptiness{3, true}, GroupEmptiness{4, false}));
    EXPECT_EQ(tally.Count(4), 2);
    // Clear sets the count without looking at any node.
    tally.Clear(4);
    EXPECT_EQ(tally.Count(4), 0);
}

TEST(GroupTally, TheBordersOfTheGroups)
{
    const std::pair<int, GroupBorder> cases[] = {{1, {0xFF28C897u, -1.0f}},
                                                 {2, {0xFFEC9CF9u, -1.0f}},
                                                 {3, {0xFF46C6F5u, -1.0f}},
                                                 {4, {0xFFFF9187u, -1.0f}},
                                                 {0, {0xFF5E5E62u, 2.0f}}};
    for (const auto& [group, border] : cases)
        EXPECT_EQ(BorderOfGroup(group, false), border) << group;
    EXPECT_EQ(BorderOfGroup(0, true), (GroupBorder{0xFFFFFFFFu, 2.0f}));
    // Edit mode changes the border of ungrouped nodes only.
    EXPECT_EQ(BorderOfGroup(2, true), BorderOfGroup(2, false));
}

TEST(GroupTally, AClickTakesANodeOutOfTheCurrentGroupOrIntoIt)
{
    EXPECT_EQ(ClickedGroup(0, 2), 2);
    EXPECT_EQ(ClickedGroup(3, 2), 2);
    // A click on a member of the current group takes it out.
    EXPECT_EQ(ClickedGroup(2, 2), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
