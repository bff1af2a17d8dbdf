#pragma once

#include "declarativecore/BasicShared.h"

#include <juce_graphics/juce_graphics.h>

#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The settings of one shadow, in unscaled interface pixels: outside the shape it is drawn for,
// or inside it (inner).
struct ShadowEffect {
    struct Scaled {
        juce::Colour colour;
        int radius = 0;
        juce::Point<int> offset;
    };

    // Limits of the values read from XML: the blur of a larger radius, or an offset beyond the
    // other, needs an image far larger than any component it shadows.
    static constexpr float kMaxRadius = 128.0f;
    static constexpr int kMaxOffset = 256;

    bool enabled = false;
    juce::Colour colour{0xff000000u};
    float radius = 0.0f;
    int offsetX = 0;
    int offsetY = 0;
    bool inner = false;

    // prefix + "shadow-color", "shadow-radius" and "shadow-offset" ("x,y", each an expression);
    // absent ones keep the current values. A radius outside 0..kMaxRadius or an offset beyond
    // ±kMaxOffset is limited (and logged); a bad offset throws CException.
    void InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                     const std::string& prefix);
    // None unless enabled, visible and at least 1 pixel of radius at the scale.
    std::optional<Scaled> GetScaledShadow(float scale) const;
    void DrawForPath(float scale, juce::Graphics& g, const juce::Path& path) const;
    void DrawForRectangle(float scale, juce::Graphics& g, juce::Rectangle<float> rectangle) const;
    void DrawForRoundedRectangle(float scale, juce::Graphics& g, juce::Rectangle<float> rectangle,
                                 float cornerSize) const;
};

}  // namespace Velmara::JuceVelmaraLib
