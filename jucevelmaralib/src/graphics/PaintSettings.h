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

// The five gradient attributes under prefix + their names, reaching the gradient that `read` and
// `edit` find in the holder.
void AddGradientAttributesOf(AttributesHolder::AttributeTable& table, const std::string& prefix,
                             std::function<const Gradient&(const AttributesHolder&)> read,
                             std::function<Gradient&(AttributesHolder&)> edit);

// The five gradient attributes of a layer class C with GetGradient() and EditGradient(); the
// setters change the layer's own gradient and request no repaint.
template <typename C>
void AddGradientAttributes(AttributesHolder::AttributeTable& table)
{
    AddGradientAttributesOf(
        table, "",
        [](const AttributesHolder& holder) -> const Gradient& {
            return dynamic_cast<const C&>(holder).GetGradient();
        },
        [](AttributesHolder& holder) -> Gradient& { return dynamic_cast<C&>(holder).EditGradient(); });
}

}  // namespace Velmara::JuceVelmaraLib
