#pragma once

#include "declarativecore/BasicShared.h"
#include "jucevelmaralib/src/graphics/AttributesHolder.h"
#include "jucevelmaralib/src/graphics/Gradient.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The colour, gradient and use-gradient switch a fill, stroke or text layer keeps, each unset
// until given so that the layer inherits it.
struct PaintSettings {
    std::optional<juce::Colour> colour;
    std::optional<Gradient> gradient;
    std::optional<bool> useGradient;

    // prefix + "color" (present sets, absent clears), "gradient" and the gradient attributes.
    void ReadFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                     const std::string& prefix);
};

// Sets the current fill for painting `area`: the gradient when useGradient, else the plain colour.
// False (and nothing set) when the plain colour is fully transparent. `overdraw` is how far the
// painting may reach outside the area (half a stroke), which a rendered sweep must also cover.
bool ApplyPaint(juce::Graphics& g, bool useGradient, const Gradient& gradient, juce::Colour colour,
                juce::Rectangle<float> area, float overdraw = 0.0f);

// The five gradient attributes of a layer class C with GetGradient() and EditGradient(); the
// setters change the layer's own gradient and request no repaint.
template <typename C>
void AddGradientAttributes(AttributesHolder::AttributeTable& table)
{
    auto add = [&table](const std::string& name, AttributeValue defaultValue,
                        std::function<AttributeValue(const Gradient&)> get,
                        std::function<void(Gradient&, const AttributeValue&)> set) {
        AttributesHolder::AttributeDescriptor descriptor;
        descriptor.kind = defaultValue.Kind();
        descriptor.defaultValue = std::move(defaultValue);
        descriptor.getter = [get](const AttributesHolder& holder) {
            return get(dynamic_cast<const C&>(holder).GetGradient());
        };
        descriptor.setter = [set](AttributesHolder& holder, const AttributeValue& value) {
            set(dynamic_cast<C&>(holder).EditGradient(), value);
        };
        table.AddAttribute(name, std::move(descriptor));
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
