/*
 * Evaluates a text as arithmetic by giving ArithmeticExpression a callback that looks names up in
 * the constant table, passed along as an untyped context.
 */
#include "declarativecore/EvaluateExpression.h"

#include "basictools/math/ArithmeticExpression.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

std::optional<double> LookUpConstant(void* context, std::string_view name)
{
    const auto* constants = static_cast<const ConstantTable*>(context);
    if (!constants)
        return std::nullopt;
    const auto found = constants->Find(name);
    if (found == constants->end())
        return std::nullopt;
    return found->second;
}

}  // namespace

double EvaluateExpression(const ConstantTable* constants, std::string_view text)
{
    // The const_cast only fits the untyped context; LookUpConstant restores const and just reads.
    return ArithmeticExpression(text).Evaluate(const_cast<ConstantTable*>(constants), LookUpConstant);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
