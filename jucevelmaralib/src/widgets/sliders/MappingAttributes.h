#pragma once

#include "basictools/math/mapping/MappedRange.h"
#include "declarativecore/XmlAccess.h"

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The element's own value range: "mapping" (a mapping tag, `defaultMapping` when absent),
// "mapping-min" and "mapping-max", on the node or its style. Nothing when none of the three is
// given; when any is, a missing minimum or maximum throws the mandatory-attribute error.
std::optional<MappingTools::MappedRange> ReadMappingAttributes(const XmlNode* node, const XmlNode* style,
                                                               const std::string& defaultMapping);

}  // namespace Velmara::JuceVelmaraLib
