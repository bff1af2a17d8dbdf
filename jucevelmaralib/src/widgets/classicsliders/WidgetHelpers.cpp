/*
 * Gathers soft bars by walking a component's tree of owned children, and joins parameter name
 * lists into a new list.
 */
#include "jucevelmaralib/src/widgets/classicsliders/WidgetHelpers.h"

#include "jucevelmaralib/src/widgets/sliders/SoftBar.h"

namespace Velmara::JuceVelmaraLib {

void CollectSoftBarDescendants(const DeclarativeUI::SmartComponent& component, std::vector<SoftBar*>& found)
{
    for (std::size_t i = 0; i < component.GetOwnedChildCount(); ++i) {
        DeclarativeUI::SmartComponent* child = component.GetOwnedChildAt(i);
        if (child == nullptr)
            continue;
        if (auto* bar = dynamic_cast<SoftBar*>(child))
            found.push_back(bar);
        // The walk continues below a bar too, because bars can hold bars. The list is shared by
        // all levels and never cleared, so earlier entries stay.
        CollectSoftBarDescendants(*child, found);
    }
}

std::vector<std::string> PrependParamNames(const std::vector<std::string>& names,
                                           std::initializer_list<std::string_view> first)
{
    std::vector<std::string> joined(first.begin(), first.end());
    joined.insert(joined.end(), names.begin(), names.end());
    return joined;
}

}  // namespace Velmara::JuceVelmaraLib
