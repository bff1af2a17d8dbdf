#pragma once

// OpenGL steps the shape screens share; render thread, context current.

#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"

namespace Velmara::JuceVelmaraLib {

// An orthographic projection 0 .. width, 0 .. height (origin at the lower left).
void UseUpwardProjection(float width, float height);
// (x, y) float pairs as a triangle strip in the colour.
void DrawTriangleStrip(const FloatList& vertices, juce::Colour colour);
// The band from x 0 to width in the colour at topAlpha along y = top, fading to transparent at
// y = bottom.
void PaintFadingGradient(juce::Colour colour, juce::uint8 topAlpha, float width, float top, float bottom);
// The area under a curve (even-odd) filled with PaintFadingGradient.
void FillFadingGL(const PointList& area, juce::Colour colour, juce::uint8 topAlpha, float width, float top,
                  float bottom);

}  // namespace Velmara::JuceVelmaraLib
