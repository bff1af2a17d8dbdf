/*
 * Follows a style reference from name to name, collecting each style found until no ":" is left or
 * a name repeats.
 */
#include "jucevelmaralib/src/debug/StyleChain.h"

#include <set>

namespace Velmara::JuceVelmaraLib::Debug {

std::vector<FoundStyle> CollectStyleChain(const std::string& reference, const StyleLookup& lookup)
{
    std::vector<FoundStyle> found;
    std::set<std::string> lookedUp;
    std::string name = reference;
    while (!name.empty() && lookedUp.insert(name).second) {
        if (std::optional<FoundStyle> style = lookup(name)) {
            // Copied before the move below empties the style. Looking up "A" may find the title
            // "A:B", so "B" comes next.
            name = style->reference;
            found.push_back(std::move(*style));
        }
        const std::size_t colon = name.find(':');
        if (colon == std::string::npos)
            break;
        name = name.substr(colon + 1);
    }
    return found;
}

}  // namespace Velmara::JuceVelmaraLib::Debug
