/*
 * Small helpers that turn point lists into JUCE paths and send float pairs to fixed-function
 * OpenGL; the OpenGL ones need a current context.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDrawing.h"

#include <juce_opengl/juce_opengl.h>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

// A negative height keeps y as it is. With a height of 100, a point at y 30 lands at 70.
juce::Path PolylinePath(const std::vector<juce::Point<float>>& points, float heightFromBottom)
{
    juce::Path path;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const juce::Point<float> point =
            heightFromBottom < 0.0f ? points[i]
                                    : juce::Point<float>(points[i].x, heightFromBottom - points[i].y);
        // A path that only moved counts as empty: the index, not isEmpty, tells the first point.
        if (i == 0)
            path.startNewSubPath(point);
        else
            path.lineTo(point);
    }
    return path;
}

// An odd last float is dropped: five floats give two points.
PointList ToPoints(const FloatList& floats)
{
    PointList points(floats.size() / 2);
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = {floats[2 * i], floats[2 * i + 1]};
    return points;
}

// The vertices are read from the caller's memory during the call, so the list need not outlive it.
void DrawVertices(const FloatList& vertices, unsigned mode)
{
    if (vertices.empty())
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(2, GL_FLOAT, 0, vertices.data());
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size() / 2));
    glDisableClientState(GL_VERTEX_ARRAY);
}

// Overwrites both matrices without saving them and leaves the modelview matrix selected.
void SetPixelProjection(float width, float height, bool yDown)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    if (yDown)
        glOrtho(0.0, width, height, 0.0, -1.0, 1.0);
    else
        glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

}  // namespace Velmara::JuceVelmaraLib
