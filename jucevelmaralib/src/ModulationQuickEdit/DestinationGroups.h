#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One "dest-group" declaration.
struct DestinationGroupSpec {
    std::uint8_t id = 0;
    std::string name;
    std::vector<int> dests;
    // Inclusive ranges in declaration order; the first whose start is negative or not below its end
    // ends them.
    std::vector<std::pair<int, int>> ranges;
    int parent = -1;  // when not negative, the destinations also join this group
};

// The groups destinations belong to, for the "GrouptIsEdited" signals.
class DestinationGroups {
public:
    void Add(const DestinationGroupSpec& group);
    // The group ids of a destination; empty when it has none.
    const std::set<std::uint8_t>& GroupsOf(int dest) const;
    const std::vector<std::pair<std::uint8_t, std::string>>& Groups() const { return mGroups; }

private:
    std::map<int, std::set<std::uint8_t>> mByDest;
    std::vector<std::pair<std::uint8_t, std::string>> mGroups;
};

}  // namespace Velmara::JuceVelmaraLib
