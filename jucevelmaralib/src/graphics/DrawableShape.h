#pragma once

#include <juce_graphics/juce_graphics.h>

#include <cstdint>

namespace Velmara::JuceVelmaraLib {

// The area a fill or stroke paints: a rectangle, an ellipse in its bounds, or a path (whose
// bounds are the area colours and gradients refer to).
struct DrawableShape {
    enum Kind : std::int32_t { Rectangle = 0, Ellipse = 1, PathShape = 2 };

    Kind kind = Rectangle;
    juce::Path path;
    juce::Rectangle<float> bounds;

    DrawableShape() = default;
    DrawableShape(Kind shapeKind, juce::Rectangle<float> area) : kind(shapeKind), bounds(area) {}
    // A path shape; bounds without area become the path's own bounds.
    DrawableShape(juce::Path shapePath, juce::Rectangle<float> area);

    static const DrawableShape& GetEmpty();

    bool operator!=(const DrawableShape& other) const;
    bool operator==(const DrawableShape& other) const { return !(*this != other); }

    juce::Path ToPath() const;
};

// Fills the shape with the graphics' current colour or fill: a rectangle by its bounds, another
// shape by its path when the clip region and the path are not empty.
void FillShape(juce::Graphics& g, const DrawableShape& shape);

}  // namespace Velmara::JuceVelmaraLib
