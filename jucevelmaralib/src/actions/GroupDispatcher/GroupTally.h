#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The numbered groups a group dispatcher sorts its nodes into: 1 to kGroupCount, 0 is no group.
inline constexpr int kGroupCount = 4;

// A group that became empty or non-empty.
struct GroupEmptiness {
    int group = 0;
    bool empty = false;
    bool operator==(const GroupEmptiness&) const = default;
};

// How a node's components show its group: their border colour (ARGB) and dash length (-1 solid).
struct GroupBorder {
    std::uint32_t colour = 0;
    float dashLength = -1.0f;
    bool operator==(const GroupBorder&) const = default;
};

// The border of a node in that group: a group's colour and a solid line, or for no group a dashed
// line, white in edit mode and grey otherwise. A group outside 1 to kGroupCount counts as no group.
GroupBorder BorderOfGroup(int group, bool editMode);

// The group a click on a node in nodeGroup assigns while current is chosen: back to 0 when the node
// is already in it.
int ClickedGroup(int nodeGroup, int current);

// A group outside 1 to kGroupCount is no group.
int ClampedGroup(int group);

// The member counts of the groups 0 to kGroupCount. Group 0 is counted but its count is never
// reset, as the dispatcher's recount leaves it.
class GroupTally {
public:
    // Counts groups 1 to kGroupCount again from every node's group and answers the state of each,
    // in order; group 0's count grows by its members.
    std::vector<GroupEmptiness> Recount(const std::vector<int>& nodeGroups);
    // A node left oldGroup for newGroup, nodeGroups holding it in its new group: counts again and
    // answers newGroup's becoming non-empty, then oldGroup's becoming empty (groups 1 to
    // kGroupCount only; nothing when the node stayed).
    std::vector<GroupEmptiness> Moved(int oldGroup, int newGroup, const std::vector<int>& nodeGroups);
    // Empties the group's count.
    void Clear(int group);
    int Count(int group) const;

private:
    std::array<int, kGroupCount + 1> mCounts{};
};

}  // namespace Velmara::JuceVelmaraLib
