#pragma once

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The ids of an element's "param" binding, the main parameter first.
std::vector<int> BoundParamIds(const DeclarativeUI::ParametersAttributes& attributes);

// The ids when there are at least two (X and Y); otherwise throws CException
// "<widget> <name>: needs to have at least X and Y params." from `where`.
const std::vector<int>& RequireXYParams(const std::vector<int>& ids, std::string_view widget,
                                        const std::string& name, const char* where);

}  // namespace Velmara::JuceVelmaraLib
