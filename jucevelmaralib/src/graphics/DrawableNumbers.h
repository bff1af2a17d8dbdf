#pragma once

#include "declarativecore/BasicShared.h"

#include <optional>
#include <string>
#include <string_view>

// The numeric XML attributes of drawables: expressions over the build context's constants with
// an upper bound (only the upper bound is tested).
namespace Velmara::JuceVelmaraLib {

// Where the too-big error says it was raised.
inline constexpr int kPlainNumberLine = 535;
inline constexpr int kPrefixedNumberLine = 552;
inline constexpr int kGradientSizeLine = 519;

// printf's "%f": fixed notation with six decimals.
std::string FormatFixed6(double value);

// prefix + name on the node, else on its style node; nothing when absent. Above the largest
// finite float throws "attribute <name> too big: <value> (max <bound>)". `line` overrides the
// line the error names.
std::optional<float> ReadBoundedFloat(const XmlNode* node, const XmlNode* style, const BasicShared& context,
                                      std::string_view prefix, std::string_view name, int line = 0);

}  // namespace Velmara::JuceVelmaraLib
