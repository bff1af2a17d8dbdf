/*
 * Expands group declarations into a map from destination to group ids, so that a lookup needs no
 * range tests.
 */
#include "jucevelmaralib/src/ModulationQuickEdit/DestinationGroups.h"

namespace Velmara::JuceVelmaraLib {

void DestinationGroups::Add(const DestinationGroupSpec& group)
{
    std::vector<int> members = group.dests;
    for (const auto& [from, to] : group.ranges) {
        // Ends the reading of ranges altogether: after {5, 5}, a following {8, 9} adds nothing.
        if (from < 0 || from >= to)
            break;
        for (int dest = from; dest <= to; ++dest)
            members.push_back(dest);
    }
    for (int dest : members) {
        mByDest[dest].insert(group.id);
        if (group.parent >= 0)
            mByDest[dest].insert(static_cast<std::uint8_t>(group.parent));
    }
    mGroups.emplace_back(group.id, group.name);
}

const std::set<std::uint8_t>& DestinationGroups::GroupsOf(int dest) const
{
    // Static, so the returned reference stays valid for a destination without groups.
    static const std::set<std::uint8_t> none;
    const auto found = mByDest.find(dest);
    return found == mByDest.end() ? none : found->second;
}

}  // namespace Velmara::JuceVelmaraLib
