/*
 * Turns routing attribute text into groups by splitting on semicolons and then on commas,
 * numbering the entries as it goes.
 */
#include "tscc/src/gui/routing/RoutingMatrixModel.h"

#include "basictools/stlutils/stlutils.h"

namespace Velmara::Tessaro {

RoutingMatrixModel::~RoutingMatrixModel() = default;

std::vector<RoutingGroup> BuildRoutingGroups(std::string_view text, int& entryCount)
{
    std::vector<std::string> pieces;
    stlutils::split(pieces, false, text, ";");
    std::vector<RoutingGroup> groups;
    for (const std::string& piece : pieces) {
        const std::size_t colon = piece.find(':');
        RoutingGroup& group = groups.emplace_back();
        group.index = static_cast<int>(groups.size()) - 1;
        // Without a colon the position is npos, so substr takes the whole piece.
        group.name = piece.substr(0, colon);
        std::vector<std::string> names;
        stlutils::split(names, false, colon == std::string::npos ? piece : piece.substr(colon + 1), ",");
        for (std::string& name : names) {
            const int indexInGroup = static_cast<int>(group.entries.size());
            // Post-increment hands out the old count: starting from 0, "A:1,2;B:3" numbers its
            // entries 0, 1 and 2.
            group.entries.push_back(RoutingEntry{std::move(name), indexInGroup, entryCount++});
        }
    }
    return groups;
}

}  // namespace Velmara::Tessaro
