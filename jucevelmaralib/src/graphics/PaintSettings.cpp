#include "jucevelmaralib/src/graphics/PaintSettings.h"

#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/graphics/AColour.h"

namespace Velmara::JuceVelmaraLib {

void PaintSettings::ReadFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                                const std::string& prefix)
{
    const XmlAttribute* colourAttribute = FindStyledPrefixedAttribute("color", prefix, node, style);
    colour = colourAttribute != nullptr
                 ? std::optional(AColour::ColourFromXmlAttribute(colourAttribute, context))
                 : std::nullopt;
    useGradient =
        GetStyledPrefixedOptionalBoolAttribute(prefix, "gradient", node, style, context.numericConstants);
    gradient = Gradient::FromXML(node, style, context, prefix);
}

bool ApplyPaint(juce::Graphics& g, bool useGradient, const Gradient& gradient, juce::Colour colour,
                juce::Rectangle<float> area, float overdraw)
{
    if (useGradient) {
        SetGradientFill(g, gradient.ToColourGradient(area, colour), area.expanded(overdraw));
        return true;
    }
    if (colour.getAlpha() == 0)
        return false;
    g.setColour(colour);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
