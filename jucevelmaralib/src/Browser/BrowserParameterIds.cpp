/*
 * Turns a browser's parameter names into a list of ids of the same length, so that a position in
 * one is valid in the other.
 */
#include "jucevelmaralib/src/Browser/BrowserParameterIds.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

namespace Velmara::JuceVelmaraLib {

std::vector<int> BoundParameterIds(const DeclarativeUI::ParametersAttributes& attributes,
                                   const std::vector<std::string>& names)
{
    std::vector<int> ids(names.size(), -1);
    // Without names a single id goes first: three names and id 7 give 7, -1, -1.
    if (attributes.paramNames.empty()) {
        if (!ids.empty())
            ids[0] = attributes.paramId;
        return ids;
    }
    for (std::size_t index = 0; index < names.size(); ++index)
        if (const int at = attributes.GetParamIndexByName(names[index]); at >= 0)
            ids[index] = attributes.paramIds[static_cast<std::size_t>(at)];
    return ids;
}

}  // namespace Velmara::JuceVelmaraLib
