#pragma once

#include "declarativecore/ConstantTable.h"

#include <string_view>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The text evaluated as an arithmetic expression whose names are the table's constants (with no
// table, any name is unknown). Errors throw CException with the evaluator's message.
double EvaluateExpression(const ConstantTable* constants, std::string_view text);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
