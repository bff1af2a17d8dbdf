#pragma once

// Drawing steps the live displays share, in software and through OpenGL.

#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"

#include <juce_graphics/juce_graphics.h>

#include <functional>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The polyline through the points; with a height, their y is taken up from that bottom edge.
juce::Path PolylinePath(const std::vector<juce::Point<float>>& points, float heightFromBottom = -1.0f);
// Pairs of floats as points.
PointList ToPoints(const FloatList& floats);
// Draws a float list of (x, y) pairs in the current colour.
void DrawVertices(const FloatList& vertices, unsigned mode);
// An orthographic projection over the component's pixels, y up (or down when flipped).
void SetPixelProjection(float width, float height, bool yDown = false);

}  // namespace Velmara::JuceVelmaraLib
