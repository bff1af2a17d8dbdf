/*
 * Turns up to three attributes into a value range, or into nothing when the element gives none of
 * them. The lookups come first, then the two required checks, then the conversion, which relies on
 * those checks.
 */
#include "jucevelmaralib/src/widgets/sliders/MappingAttributes.h"

#include "declarativecore/XMLUtils.h"

#include "basictools/math/mapping/MappingFactory.h"

#include <cstdlib>
#include <string>

namespace Velmara::JuceVelmaraLib {

std::optional<MappingTools::MappedRange> ReadMappingAttributes(const XmlNode* node, const XmlNode* style,
                                                               const std::string& defaultMapping)
{
    using xml_tools::ValueOf;
    const XmlAttribute* kind = FindStyledAttribute(style, node, "mapping");
    const XmlAttribute* minimum = FindStyledAttribute(style, node, "mapping-min");
    const XmlAttribute* maximum = FindStyledAttribute(style, node, "mapping-max");
    if (!kind && !minimum && !maximum)
        return std::nullopt;
    // These calls throw on a null attribute, so the dereferences below are reached with both
    // limits present. An element with just "mapping" fails here, on the minimum.
    XMLUtils::GetAttributeRequired("widgets/sliders/MappingAttributes", __LINE__, minimum, "mapping-min", {});
    XMLUtils::GetAttributeRequired("widgets/sliders/MappingAttributes", __LINE__, maximum, "mapping-max", {});
    MappingTools::MappedRange range;
    range.SetMapping(MappingTools::CreatePotardMapping(kind ? std::string(ValueOf(*kind)) : defaultMapping));
    // atof needs a terminated string, hence the copy; text that does not start with a number
    // yields 0.
    range.mMin = static_cast<float>(std::atof(std::string(ValueOf(*minimum)).c_str()));
    range.mMax = static_cast<float>(std::atof(std::string(ValueOf(*maximum)).c_str()));
    return range;
}

}  // namespace Velmara::JuceVelmaraLib
