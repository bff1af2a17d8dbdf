/*
 * Holds the group rules that need no user interface: borders, the result of a click and the member
 * counts. Group numbers pass through ClampedGroup before they index an array, so numbers out of
 * range share slot 0. The dispatcher hands in the groups of all nodes and turns the answers into
 * signals.
 */
#include "jucevelmaralib/src/actions/GroupDispatcher/GroupTally.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// Indexed by group; the first entry is the grey of no group outside edit mode.
constexpr std::array<std::uint32_t, kGroupCount + 1> kGroupColours = {0xFF5E5E62u, 0xFF28C897u, 0xFFEC9CF9u,
                                                                      0xFF46C6F5u, 0xFFFF9187u};
constexpr std::uint32_t kUngroupedInEditMode = 0xFFFFFFFFu;
constexpr float kSolid = -1.0f;
constexpr float kUngroupedDash = 2.0f;

}  // namespace

int ClampedGroup(int group)
{
    return group >= 1 && group <= kGroupCount ? group : 0;
}

GroupBorder BorderOfGroup(int group, bool editMode)
{
    const int clamped = ClampedGroup(group);
    if (clamped == 0)
        return {editMode ? kUngroupedInEditMode : kGroupColours[0], kUngroupedDash};
    return {kGroupColours[static_cast<std::size_t>(clamped)], kSolid};
}

int ClickedGroup(int nodeGroup, int current)
{
    return nodeGroup == current ? 0 : current;
}

std::vector<GroupEmptiness> GroupTally::Recount(const std::vector<int>& nodeGroups)
{
    for (int group = 1; group <= kGroupCount; ++group)
        mCounts[static_cast<std::size_t>(group)] = 0;
    for (const int group : nodeGroups)
        ++mCounts[static_cast<std::size_t>(ClampedGroup(group))];
    std::vector<GroupEmptiness> states;
    for (int group = 1; group <= kGroupCount; ++group)
        states.push_back({group, mCounts[static_cast<std::size_t>(group)] == 0});
    return states;
}

std::vector<GroupEmptiness> GroupTally::Moved(int oldGroup, int newGroup, const std::vector<int>& nodeGroups)
{
    // Counting first means the counts below already include the move.
    Recount(nodeGroups);
    std::vector<GroupEmptiness> changes;
    const int from = ClampedGroup(oldGroup);
    const int to = ClampedGroup(newGroup);
    if (from == to)
        return changes;
    // A count of 1 means the moved node is the only member, so the group was empty before. With
    // nodes {2, 2} the count is 2 and nothing is reported.
    if (to != 0 && Count(to) == 1)
        changes.push_back({to, false});
    if (from != 0 && Count(from) == 0)
        changes.push_back({from, true});
    return changes;
}

void GroupTally::Clear(int group)
{
    mCounts[static_cast<std::size_t>(ClampedGroup(group))] = 0;
}

int GroupTally::Count(int group) const
{
    return mCounts[static_cast<std::size_t>(ClampedGroup(group))];
}

}  // namespace Velmara::JuceVelmaraLib
