#pragma once

#include "declarativecore/BasicShared.h"

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A colour gradient as drawable layers describe it: points in units of the target rectangle,
// colour stops, the ramp's size, mirroring and the kind (linear, radial or angular sweep).
struct Gradient {
    enum Type : std::int32_t { Linear = 0, Radial = 1, Angular = 2 };

    struct ColourStop {
        float position = 0.0f;
        juce::Colour colour;
        bool operator==(const ColourStop& other) const
        {
            return position == other.position && colour.getARGB() == other.colour.getARGB();
        }
    };

    // The gradient ready to paint one rectangle: JUCE's gradient (its radial flag only says "not
    // linear") and the kind, which tells the angular sweep apart.
    struct Fill {
        juce::ColourGradient gradient;
        std::int32_t type = Linear;
    };

    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 1.0f;
    std::vector<ColourStop> stops;
    float size = 1.0f;
    bool mirror = false;
    std::int32_t type = Linear;

    // The shared default gradient ("down", no stops, size 1, linear).
    static const Gradient& GetEmpty();

    static std::optional<Gradient> FromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                                           std::string_view prefix);
    static bool HasAttributes(const XmlNode* node, const XmlNode* style, std::string_view prefix);
    static void ReadAttributes(Gradient& gradient, const XmlNode* node, const XmlNode* style,
                               BasicShared& context, const std::string& componentName,
                               std::string_view prefix);

    // "up", "down", "left", "right" or four comma-separated expressions x0,y0,x1,y1.
    static std::array<float, 4> ParseDirection(std::string_view text, const std::string& componentName);
    // One colour (a single stop at 1.0), or "pos,colour;pos,colour;..." from 0.0 to 1.0.
    // Without a context only literal colours are accepted.
    static std::vector<ColourStop> ParseColourStops(std::string_view text, BasicShared* context);
    static std::vector<ColourStop> MakeSingleStop(juce::Colour colour);
    static std::string StopsToString(const std::vector<ColourStop>& stops);
    // x0, y0, x1 and y1 in fixed notation with six decimals, joined by ",".
    std::string DirectionToString() const;

    bool operator!=(const Gradient& other) const;
    bool operator==(const Gradient& other) const { return !(*this != other); }

    // The gradient for painting `bounds`; `fallback` is the layer's plain colour.
    Fill ToColourGradient(juce::Rectangle<float> bounds, juce::Colour fallback) const;
};

// Makes `fill` the current fill of `g` for painting inside `area`. Linear and radial gradients
// are JUCE's own; the angular sweep is rendered into an image covering the area (in device
// pixels) and filled with it, which every renderer can do.
void SetGradientFill(juce::Graphics& g, const Gradient::Fill& fill, juce::Rectangle<float> area);

// The colour of the angular sweep around P1 (start at P2's direction, clockwise on screen) at q.
juce::Colour AngularGradientColourAt(const juce::ColourGradient& gradient, juce::Point<float> q);

}  // namespace Velmara::JuceVelmaraLib
