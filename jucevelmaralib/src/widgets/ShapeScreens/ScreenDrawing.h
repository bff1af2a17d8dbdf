#pragma once

// Drawing and mouse steps the shape screens share.

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace Velmara::JuceVelmaraLib {

// The polyline through points whose y is up from the bottom of a `height` high area; x is
// multiplied by xScale. With a stride, through every stride-th point and the last.
juce::Path UpwardPolyline(const std::vector<juce::Point<float>>& points, float height, float xScale = 1.0f,
                          std::size_t stride = 1);

// Fills the area with the colour at `topAlpha` along y = top, fading to transparent at y = bottom.
void FillFading(juce::Graphics& g, const juce::Path& area, juce::Colour colour, juce::uint8 topAlpha,
                float top, float bottom);

// Black at alpha 153 along the four edges, fading to transparent `depth` pixels inside.
void DrawEdgeShadows(juce::Graphics& g, juce::Rectangle<float> area, float depth);

// The press starts a drag whose pointer is hidden and unbounded; the release shows it again at the
// press point.
void StartUnboundedDrag(const juce::MouseEvent& e);
void EndUnboundedDrag(const juce::MouseEvent& e);

}  // namespace Velmara::JuceVelmaraLib
