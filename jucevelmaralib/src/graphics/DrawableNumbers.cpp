/*
 * Reads numeric attributes as floats, with the node's value or its style's, and reports one that
 * is too large in a message using fixed six-decimal text.
 */
#include "jucevelmaralib/src/graphics/DrawableNumbers.h"

#include "basictools/core/CException.h"
#include "declarativecore/XMLUtils.h"

#include <charconv>
#include <limits>
#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kDrawableNumbersOrigin = "jucevelmaralib/src/Utils/XMLUtils";

std::optional<double> ReadNumber(const XmlNode* node, const XmlNode* style, const BasicShared& context,
                                 std::string_view prefix, std::string_view name)
{
    if (prefix.empty())
        return GetStyledNumberAttribute(node, name, style, context.numericConstants);
    return GetStyledPrefixedNumberAttribute(prefix, name, node, style, context.numericConstants);
}

int LineFor(std::string_view prefix, int line)
{
    // Zero means no override: an empty prefix then gives 535 and any other prefix 552, while a
    // passed 519 is returned as it is.
    return line != 0 ? line : prefix.empty() ? kPlainNumberLine : kPrefixedNumberLine;
}

}  // namespace

std::string FormatFixed6(double value)
{
    // std::to_chars formats as printf does in the C locale, without printf's cost.
    char text[400];
    // The buffer is ample: the largest double takes 309 digits, plus a sign, a point and six
    // decimals.
    const std::to_chars_result end =
        std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6);
    // to_chars writes no terminating zero, so the end pointer sets the length.
    return std::string(text, end.ptr);
}

std::optional<float> ReadBoundedFloat(const XmlNode* node, const XmlNode* style, const BasicShared& context,
                                      std::string_view prefix, std::string_view name, int line)
{
    const std::optional<double> number = ReadNumber(node, style, context, prefix, name);
    if (!number)
        return std::nullopt;
    constexpr float bound = std::numeric_limits<float>::max();
    const auto value = static_cast<float>(*number);
    // The bound is the largest finite float, so the test works on the converted value: 1e39
    // becomes infinity, exceeds it and is printed as "inf".
    if (bound < value)
        throw CException("attribute " + std::string(name) + " too big: " + FormatFixed6(value) + " (max " +
                             FormatFixed6(bound) + ")",
                         kDrawableNumbersOrigin, LineFor(prefix, line));
    return value;
}

}  // namespace Velmara::JuceVelmaraLib
