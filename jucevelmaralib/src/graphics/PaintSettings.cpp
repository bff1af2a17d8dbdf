/*
 * Reads a layer's colour, gradient and gradient switch from XML, makes resolved paint the current
 * fill of a Graphics, and registers the gradient attributes in a table. Reading keeps absence as
 * an unset optional, so that a layer can fall back to its parent; ApplyPaint gets plain values,
 * with that inheritance already settled by the caller. The table entries reach a gradient through
 * two callbacks, so the same entries serve different layer classes.
 */
#include "jucevelmaralib/src/graphics/PaintSettings.h"

#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/graphics/AColour.h"

namespace Velmara::JuceVelmaraLib {

void PaintSettings::ReadFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                                const std::string& prefix)
{
    // The attribute itself is looked up, not a colour with a default, because a missing one has to
    // become nullopt; reading again therefore drops a colour set earlier.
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
    // This branch returns true whatever the alpha of the colour, which is handed on to the
    // gradient. With an overdraw of 2, an area of 100 x 20 gives a region of 104 x 24.
    if (useGradient) {
        SetGradientFill(g, gradient.ToColourGradient(area, colour), area.expanded(overdraw));
        return true;
    }
    if (colour.getAlpha() == 0)
        return false;
    g.setColour(colour);
    return true;
}

void AddGradientAttributesOf(AttributesHolder::AttributeTable& table, const std::string& prefix,
                             std::function<const Gradient&(const AttributesHolder&)> read,
                             std::function<Gradient&(AttributesHolder&)> edit)
{
    auto add = [&table, &prefix, &read, &edit](const std::string& name, AttributeValue defaultValue,
                                               std::function<AttributeValue(const Gradient&)> get,
                                               std::function<void(Gradient&, const AttributeValue&)> set) {
        AttributesHolder::AttributeDescriptor descriptor;
        // Taken before the move below, which may leave defaultValue without its content.
        descriptor.kind = defaultValue.Kind();
        descriptor.defaultValue = std::move(defaultValue);
        // The entry holds copies of the callbacks, since the table outlives this call and the
        // references that add captures.
        descriptor.getter = [get, read](const AttributesHolder& holder) { return get(read(holder)); };
        // Where edit is a layer's EditGradient, the first set copies an inherited gradient in, so
        // the other gradient attributes stop following the parent too.
        descriptor.setter = [set, edit](AttributesHolder& holder, const AttributeValue& value) {
            set(edit(holder), value);
        };
        table.AddAttribute(prefix + name, std::move(descriptor));
    };
    add(
        "gradient-size", 1.0, [](const Gradient& g) { return AttributeValue(g.size); },
        [](Gradient& g, const AttributeValue& v) { g.size = v.ToFloat(); });
    add(
        "gradient-type", 0, [](const Gradient& g) { return AttributeValue(g.type); },
        [](Gradient& g, const AttributeValue& v) { g.type = v.ToInt(); });
    add(
        "mirror-gradient", false, [](const Gradient& g) { return AttributeValue(g.mirror); },
        [](Gradient& g, const AttributeValue& v) { g.mirror = v.ToBool(); });
    add(
        "gradient-color", std::string(),
        [](const Gradient& g) { return AttributeValue(Gradient::StopsToString(g.stops)); },
        [](Gradient& g, const AttributeValue& v) {
            g.stops = Gradient::ParseColourStops(v.AsString(), nullptr);
        });
    add(
        "gradient-direction", "down", [](const Gradient& g) { return AttributeValue(g.DirectionToString()); },
        [](Gradient& g, const AttributeValue& v) {
            const auto points = Gradient::ParseDirection(v.AsString(), "");
            g.x0 = points[0];
            g.y0 = points[1];
            g.x1 = points[2];
            g.y1 = points[3];
        });
}

}  // namespace Velmara::JuceVelmaraLib
