#pragma once

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
struct ParametersAttributes;
}

namespace Velmara::JuceVelmaraLib {

// The ids of a browser's parameter names in their order, -1 for a name not given; a lone "param"
// stands for the first name.
std::vector<int> BoundParameterIds(const DeclarativeUI::ParametersAttributes& attributes,
                                   const std::vector<std::string>& names);

}  // namespace Velmara::JuceVelmaraLib
