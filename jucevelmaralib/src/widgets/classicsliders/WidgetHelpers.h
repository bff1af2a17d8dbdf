#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class SoftBar;

namespace DeclarativeUI {
class SmartComponent;
}

// Appends every SoftBar (composed or not) among the component's owned children and their
// descendants, depth first in child order, a slider before the ones nested in it.
void CollectSoftBarDescendants(const DeclarativeUI::SmartComponent& component, std::vector<SoftBar*>& found);

// The parameter names a widget addresses by index with `first` standing before them, in order.
std::vector<std::string> PrependParamNames(const std::vector<std::string>& names,
                                           std::initializer_list<std::string_view> first);

}  // namespace Velmara::JuceVelmaraLib
