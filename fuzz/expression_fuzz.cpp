// Fuzz target of the expression evaluator: any text evaluates or throws CException, nothing else.
#include "basictools/core/CException.h"
#include "basictools/math/ArithmeticExpression.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Velmara::ArithmeticExpression::Lookup lookup = [](std::string_view name) -> std::optional<double> {
        if (name.empty() || name.size() > 2)
            return std::nullopt;
        return static_cast<double>(name[0]);
    };
    try {
        Velmara::ArithmeticExpression(text).Evaluate(lookup);
    } catch (const Velmara::CException&) {
        // A refused expression is an expected outcome.
    }
    return 0;
}
