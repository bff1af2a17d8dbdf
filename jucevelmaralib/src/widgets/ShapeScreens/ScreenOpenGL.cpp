/*
 * Draws curves and fading fills with fixed-function OpenGL, in coordinates whose y grows upwards.
 * UseUpwardProjection has to be in effect before the drawing functions for their coordinates to
 * mean pixels from the lower left.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/ScreenOpenGL.h"

#include <juce_opengl/juce_opengl.h>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

void UseUpwardProjection(float width, float height)
{
    glMatrixMode(GL_PROJECTION);
    // glOrtho multiplies the current matrix, so it is reset first. The function ends in modelview
    // mode, which later matrix calls then affect.
    glLoadIdentity();
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void DrawTriangleStrip(const FloatList& vertices, juce::Colour colour)
{
    if (vertices.empty())
        return;
    OpenGLGraphicalUtility::SetColour(colour.getARGB());
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices.data());
    // Two floats make a vertex: 8 floats give 4 vertices and so 2 triangles.
    glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(vertices.size() / 2));
    glDisableClientState(GL_VERTEX_ARRAY);
}

void PaintFadingGradient(juce::Colour colour, juce::uint8 topAlpha, float width, float top, float bottom)
{
    const auto vertex = [&](float x, float y, juce::uint8 alpha) {
        return ColouredVertex{x, y, colour.getRed(), colour.getGreen(), colour.getBlue(), alpha};
    };
    // The strip needs this zigzag order, top pair then bottom pair; going round the rectangle
    // would leave part of it uncovered.
    OpenGLGraphicalUtility::DrawColouredVertices({vertex(0.0f, top, topAlpha), vertex(width, top, topAlpha),
                                                  vertex(0.0f, bottom, 0), vertex(width, bottom, 0)},
                                                 GL_TRIANGLE_STRIP);
}

void FillFadingGL(const PointList& area, juce::Colour colour, juce::uint8 topAlpha, float width, float top,
                  float bottom)
{
    OpenGLGraphicalUtility::FillPolygonEvenOdd(
        area, GL_TRIANGLE_FAN, [&] { PaintFadingGradient(colour, topAlpha, width, top, bottom); });
}

}  // namespace Velmara::JuceVelmaraLib
