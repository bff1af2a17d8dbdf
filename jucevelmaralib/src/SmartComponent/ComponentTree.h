#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <vector>

namespace Velmara::JuceVelmaraLib {

// Appends every owned descendant of the component that is a T, depth first in child order, each
// before its own descendants.
template <typename T>
void FindChildrenOfType(DeclarativeUI::SmartComponent& component, std::vector<T*>& found)
{
    for (std::size_t k = 0; k < component.GetOwnedChildCount(); ++k) {
        DeclarativeUI::SmartComponent* child = component.GetOwnedChildAt(k);
        if (auto* typed = dynamic_cast<T*>(child))
            found.push_back(typed);
        FindChildrenOfType(*child, found);
    }
}

}  // namespace Velmara::JuceVelmaraLib
