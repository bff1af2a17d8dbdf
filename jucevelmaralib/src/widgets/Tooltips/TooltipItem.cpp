/*
 * Turns parameter descriptions into popup items, one for each and in the same order.
 */
#include "jucevelmaralib/src/widgets/Tooltips/TooltipItem.h"

namespace Velmara::JuceVelmaraLib {

std::vector<TooltipItem> ToTooltipItems(const std::vector<DeclarativeUI::ParameterDescription>& descriptions)
{
    std::vector<TooltipItem> items;
    items.reserve(descriptions.size());
    // The values follow the order of the fields in TooltipItem. The rich text is left empty, so
    // the popup shows the plain value text.
    for (const auto& description : descriptions)
        items.push_back({-1, description.displayName, description.valueText, juce::Colour(description.colour),
                         description.colourFlag, description.valueAsString, description.name});
    return items;
}

}  // namespace Velmara::JuceVelmaraLib
