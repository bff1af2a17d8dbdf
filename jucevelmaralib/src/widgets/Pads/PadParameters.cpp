/*
 * Turns an element's parameter attributes into one ordered id list and rejects lists too short to
 * hold an X and a Y.
 */
#include "jucevelmaralib/src/widgets/Pads/PadParameters.h"

#include "basictools/core/CException.h"

namespace Velmara::JuceVelmaraLib {

std::vector<int> BoundParamIds(const DeclarativeUI::ParametersAttributes& attributes)
{
    std::vector<int> ids = attributes.paramIds;
    // A paramId of -1 means there is no main id. A main id of 5 turns {7, 8} into {5, 7, 8}, while
    // {5, 8} stays as it is.
    if (attributes.paramId != -1 && (ids.empty() || ids.front() != attributes.paramId))
        ids.insert(ids.begin(), attributes.paramId);
    return ids;
}

const std::vector<int>& RequireXYParams(const std::vector<int>& ids, std::string_view widget,
                                        const std::string& name, const char* where)
{
    if (ids.size() < 2)
        throw CException(std::string(widget) + " " + name + ": needs to have at least X and Y params.", where,
                         __LINE__);
    return ids;
}

}  // namespace Velmara::JuceVelmaraLib
