#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velmara::Tessaro {

// One source (column) or destination (row) of a routing matrix.
struct RoutingEntry {
    std::string name;  // empty for the entry that stands for a whole collapsed group
    int indexInGroup = 0;
    int globalIndex = 0;  // running number over all entries of its side
};

struct RoutingGroup {
    bool expanded = true;  // false: one column (row) stands for the whole group
    bool visible = true;   // false: the group takes no place in the grid
    int index = 0;
    std::string name;
    std::vector<RoutingEntry> entries;
};

// The source and destination groups of a routing matrix.
class RoutingMatrixModel {
public:
    virtual ~RoutingMatrixModel();

    std::vector<RoutingGroup> sourceGroups;
    std::vector<RoutingGroup> destinationGroups;
    int destinationEntryCount = 0;
    int sourceEntryCount = 0;
};

// "A:1,2;B:3" -> group A with entries 1 and 2, group B with entry 3. Empty pieces are skipped; a piece
// without ":" is both the group name and the entry list. Global indexes count on from `entryCount`,
// which ends as the number of entries read so far.
std::vector<RoutingGroup> BuildRoutingGroups(std::string_view text, int& entryCount);

}  // namespace Velmara::Tessaro
