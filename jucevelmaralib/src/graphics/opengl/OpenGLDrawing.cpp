// The fixed-function OpenGL drawing routines the widgets share.

#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"

#include <juce_opengl/juce_opengl.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

// Logs the GL errors of the client-array routines.
void CheckErrors()
{
    JuceGLApi api;
    // Path and line are constants, so the log entry is the same whichever routine raised the
    // error. Must run outside glBegin/glEnd, where reading errors is not allowed.
    OpenGLGraphicalUtility::LogGLErrors(api, OpenGLGraphicalUtility::kSourcePath,
                                        OpenGLGraphicalUtility::kSourceLine);
}

// The frame buffer bound now (0 for the screen), restored after an off-screen pass.
GLuint BoundFrameBuffer()
{
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    return static_cast<GLuint>(bound);
}

void Vertex(juce::Point<float> p)
{
    // Valid between glBegin and glEnd; the vertex takes the colour set last.
    glVertex2f(p.x, p.y);
}

// Rotates (s, c) = (0, 1) by 2π/n per step, for the ellipse routines.
template <typename Emit>
void ForEachEllipseStep(float radiusX, float radiusY, Emit emit)
{
    const int n = OpenGLGraphicalUtility::EllipseSegmentCount(radiusX, radiusY);
    const double step = 2.0 * juce::MathConstants<double>::pi / n;
    // Runs to n inclusive, so the last step at 2π repeats the first point and closes the ring. For
    // radii 100 x 50, n is 50 and emit is called 51 times.
    for (int i = 0; i <= n; ++i)
        emit(static_cast<float>(std::sin(step * i)), static_cast<float>(std::cos(step * i)));
}

// Marks the stencil where the primitives lie (inverted by every one when even-odd, set once
// otherwise) and runs `fill` where it is marked (even-odd: each pixel of `fill` drawn once).
void FillThroughStencil(const PointList& points, unsigned mode, const std::function<void()>& fill,
                        bool evenOdd)
{
    // With no points `fill` is not called either.
    if (points.empty())
        return;
    // The target needs stencil bits: without them the stencil test always passes and `fill` would
    // be drawn unclipped.
    glEnable(GL_STENCIL_TEST);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The marking pass must leave no colour behind; it touches the stencil alone.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    // GL_NEVER rejects the fragments, but the stencil operation for a failed test still runs, and
    // that is what inverts the mark. With GL_ALWAYS the reference value 1 is written instead.
    glStencilFunc(evenOdd ? GL_NEVER : GL_ALWAYS, 1, 1);
    // Inverting counts coverage by parity: a pixel covered three times goes 0, all ones, 0, all
    // ones and ends marked, one covered twice ends at 0. Replacing writes 1 however often a pixel
    // is covered.
    const GLenum mark = evenOdd ? GL_INVERT : GL_REPLACE;
    glStencilOp(mark, mark, mark);
    glEnableClientState(GL_VERTEX_ARRAY);
    // The stride of 8 bytes is one point of two floats. GL reads from the list itself, so it must
    // stay unchanged until glDrawArrays returns.
    glVertexPointer(2, GL_FLOAT, 8, points.data());
    glDrawArrays(mode, 0, static_cast<GLsizei>(points.size()));
    glDisableClientState(GL_VERTEX_ARRAY);
    // Turns on the four channels rather than putting back the mask the caller had.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Compares the lowest bit alone, so the all-ones value left by inverting also counts as 1.
    glStencilFunc(GL_EQUAL, 1, 1);
    // GL_ZERO clears the mark as soon as a pixel is drawn, so overlapping translucent primitives
    // in `fill` do not blend twice there. GL_KEEP lets them overlap.
    const GLenum drawn = evenOdd ? GL_ZERO : GL_KEEP;
    glStencilOp(drawn, drawn, drawn);
    // Runs with the stencil test on and must leave the stencil state alone, or the clipping is
    // lost.
    fill();
    glDisable(GL_STENCIL_TEST);
    glClear(GL_STENCIL_BUFFER_BIT);
    CheckErrors();
}

}  // namespace

// Takes 0xAARRGGBB and sets the current GL colour, which stays in force until changed. The alpha
// is not multiplied in: 0x80ff0000 becomes (1, 0, 0, 0.502).
void OpenGLGraphicalUtility::SetColour(std::uint32_t argb)
{
    const juce::Colour colour(argb);
    glColor4f(colour.getRed() / 255.0f, colour.getGreen() / 255.0f, colour.getBlue() / 255.0f,
              colour.getAlpha() / 255.0f);
}

// Samples both radii at the same angles, so points with equal index face each other and one quad
// joins two neighbouring pairs. A count of 4 gives 5 points per radius and 4 quads. The colour
// blends from the first radius to the second.
void OpenGLGraphicalUtility::DrawArcBand(int count, float firstRadius, float secondRadius,
                                         std::uint32_t firstColour, std::uint32_t secondColour,
                                         float startAngle, float endAngle, float centreX, float centreY)
{
    PointList first;
    PointList second;
    MakeArcPoints(first, count, firstRadius, startAngle, endAngle, centreX, centreY);
    MakeArcPoints(second, count, secondRadius, startAngle, endAngle, centreX, centreY);
    // MakeArcPoints adds nothing for a count below 1 or when the start angle is not below the end
    // angle; otherwise there are at least two points.
    if (first.size() < 2)
        return;
    glBegin(GL_QUADS);
    for (std::size_t i = 0; i + 1 < first.size(); ++i) {
        SetColour(firstColour);
        Vertex(first[i]);
        Vertex(first[i + 1]);
        SetColour(secondColour);
        // Goes back along the second radius in reverse, so the corners run around the quad; the
        // other order would cross its sides.
        Vertex(second[i + 1]);
        Vertex(second[i]);
    }
    glEnd();
}

// Draws a soft border along one side of the path, 3 units wide, blending from `inner` on the path
// to `outer` at the fringe points.
void OpenGLGraphicalUtility::DrawPathFringe(const PointList& points, std::uint32_t inner, std::uint32_t outer)
{
    const PointList fringe = MakeFringePoints(points, 3.0f);
    // Empty for fewer than three points. Otherwise there is one fringe point per path point, which
    // makes the shared index below valid.
    if (fringe.empty())
        return;
    glBegin(GL_QUAD_STRIP);
    for (std::size_t i = 0; i < points.size(); ++i) {
        SetColour(inner);
        Vertex(points[i]);
        SetColour(outer);
        Vertex(fringe[i]);
    }
    glEnd();
}

// The line is centred on the ellipse: radius 10 with thickness 4 covers 8 to 12. The strip
// alternates outer and inner points, and the repeated first pair closes the ring.
void OpenGLGraphicalUtility::DrawEllipseOutline(float radiusX, float radiusY, float centreX, float centreY,
                                                std::uint32_t colour, float thickness)
{
    SetColour(colour);
    glBegin(GL_TRIANGLE_STRIP);
    ForEachEllipseStep(radiusX, radiusY, [&](float s, float c) {
        glVertex2f(centreX + (radiusX + thickness / 2) * s, centreY + (radiusY + thickness / 2) * c);
        glVertex2f(centreX + (radiusX - thickness / 2) * s, centreY + (radiusY - thickness / 2) * c);
    });
    glEnd();
}

void OpenGLGraphicalUtility::FillEllipse(float radiusX, float radiusY, std::uint32_t colour, float centreX,
                                         float centreY)
{
    SetColour(colour);
    glBegin(GL_TRIANGLE_FAN);
    // The fan turns around this first vertex; the rim points follow and end on the first one
    // again, without which the last wedge would be missing.
    glVertex2f(centreX, centreY);
    ForEachEllipseStep(radiusX, radiusY,
                       [&](float s, float c) { glVertex2f(centreX + radiusX * s, centreY + radiusY * c); });
    glEnd();
}

void OpenGLGraphicalUtility::MakeQuadVertices(juce::Rectangle<float> rect, std::uint32_t colour)
{
    SetColour(colour);
    // The corners go in Z order, as a strip needs: the second triangle reuses the last two
    // vertices of the first.
    glBegin(GL_TRIANGLE_STRIP);
    glVertex2f(rect.getX(), rect.getY());
    glVertex2f(rect.getRight(), rect.getY());
    glVertex2f(rect.getX(), rect.getBottom());
    glVertex2f(rect.getRight(), rect.getBottom());
    glEnd();
}

void OpenGLGraphicalUtility::DrawColouredVertices(const std::vector<ColouredVertex>& vertices, unsigned mode)
{
    // The stride below is written as 12 bytes, two floats and four colour bytes; a field added to
    // the struct would shift the vertices after the first.
    static_assert(sizeof(ColouredVertex) == 12);
    // Taking front() of an empty vector is undefined, so this must come first.
    if (vertices.empty())
        return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, 12, &vertices.front().x);
    glColorPointer(4, GL_UNSIGNED_BYTE, 12, &vertices.front().red);
    glDrawArrays(mode, 0, static_cast<GLsizei>(vertices.size()));
    // Left on, the arrays would make a later glDrawArrays read through pointers into a vector that
    // may be gone. The current colour is undefined after drawing with a colour array, so set it
    // again before plain drawing.
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    CheckErrors();
}

// Parts covered an even number of times stay empty, so a fan over a concave or self-crossing
// outline leaves its notches and holes open.
void OpenGLGraphicalUtility::FillPolygonEvenOdd(const PointList& points, unsigned mode,
                                                const std::function<void()>& fill)
{
    FillThroughStencil(points, mode, fill, true);
}

// Whatever is covered at least once is filled, which suits primitives that overlap themselves and
// would get holes under the even-odd rule.
void OpenGLGraphicalUtility::FillPolygonCover(const PointList& points, unsigned mode,
                                              const std::function<void()>& fill)
{
    FillThroughStencil(points, mode, fill, false);
}

// Draws a curve as side-by-side quads, since the shader takes at most 64 points at a time. Of
// `rect` only the size is used: the quads run from y = 0 to its height, at the x positions of the
// bands.
void OpenGLGraphicalUtility::SetSegmentUniforms(int margin, const PointList& points, int count,
                                                juce::Rectangle<float> rect, IShaderProgram* program,
                                                const std::function<void(IShaderProgram*)>& perBand)
{
    const float height = rect.getHeight();
    for (const SegmentBand& band : ComputeSegmentBands(margin, points, count)) {
        // Without a program the quads are still drawn, and `perBand` gets the null pointer.
        if (program != nullptr) {
            // Room for 64 points of x and y, the most ComputeSegmentBands puts into a band; the
            // two limits must change together. Unused entries stay 0.
            float segments[128] = {};
            for (int i = 0; i < band.count; ++i) {
                segments[2 * i] = points[static_cast<std::size_t>(band.start + i)].x;
                segments[2 * i + 1] = points[static_cast<std::size_t>(band.start + i)].y;
            }
            program->SetUniform("segments", segments, 128);
            program->SetUniform("nb_segments", band.count);
            program->SetUniform("width", band.right - band.left);
            program->SetUniform("total_width", rect.getWidth());
            program->SetUniform("offset_x", band.left);
            program->SetUniform("height", height);
            program->SetUniform("iter", band.index);
        }
        // Called after the uniforms and before the quad, so it can still change them for this
        // band.
        if (perBand)
            perBand(program);
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, 0.0f);
        glVertex2f(band.left, 0.0f);
        glTexCoord2f(0.0f, 1.0f);
        glVertex2f(band.left, height);
        glTexCoord2f(1.0f, 1.0f);
        glVertex2f(band.right, height);
        glTexCoord2f(1.0f, 0.0f);
        glVertex2f(band.right, 0.0f);
        glEnd();
    }
}

bool OpenGLGraphicalUtility::InitialiseFrameBuffer(juce::OpenGLFrameBuffer& frameBuffer,
                                                   juce::OpenGLContext& context, int width, int height)
{
    // Creating the buffer changes the binding, so the current one is read first and put back
    // whether or not creation succeeded.
    const GLuint previous = BoundFrameBuffer();
    const bool made = frameBuffer.initialise(context, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    return made;
}

// Draws into the whole buffer with y up and returns its texture id, or -1 for a null buffer.
// Viewport, scissor, both matrices and blending keep the values set here, so the caller must set
// its own afterwards.
int OpenGLGraphicalUtility::RenderToFrameBufferOrtho(const std::function<void()>& render,
                                                     juce::OpenGLFrameBuffer* frameBuffer, float orthoWidth,
                                                     float orthoHeight)
{
    if (frameBuffer == nullptr)
        return -1;
    const int width = frameBuffer->getWidth();
    const int height = frameBuffer->getHeight();
    // Without a usable size one unit is one pixel. A 200 x 100 buffer with an ortho size of 400 x
    // 200 would draw at half scale.
    if (orthoWidth <= 0.0f || orthoHeight <= 0.0f) {
        orthoWidth = static_cast<float>(width);
        orthoHeight = static_cast<float>(height);
    }
    const GLuint previous = BoundFrameBuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer->getFrameBufferID());
    glViewport(0, 0, width, height);
    // glClear obeys the scissor box, so a box left from earlier drawing would keep part of the
    // buffer from being cleared.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, width, height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, orthoWidth, 0.0, orthoHeight, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glEnable(GL_BLEND);
    // Alpha gets its own factors so that coverage adds up: half over half gives 0.5 * 0.5 + 0.5 =
    // 0.75, where the colour factors would give 0.5.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    render();
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    return static_cast<int>(frameBuffer->getTextureID());
}

// Unlike RenderToFrameBufferOrtho it puts the attributes and the current matrix back, and without
// a clear colour it draws over what the buffer already holds.
void OpenGLGraphicalUtility::RenderToFrameBuffer(const std::function<void()>& render,
                                                 juce::OpenGLFrameBuffer& frameBuffer,
                                                 std::optional<juce::Colour> clearColour)
{
    const GLuint previous = BoundFrameBuffer();
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    // The attribute stack does not cover the frame buffer binding, which is why it is saved and
    // restored by hand.
    glBindFramebuffer(GL_FRAMEBUFFER, frameBuffer.getFrameBufferID());
    glViewport(0, 0, frameBuffer.getWidth(), frameBuffer.getHeight());
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, frameBuffer.getWidth(), frameBuffer.getHeight());
    // Resets the matrix of the caller's current mode and leaves the others as they are.
    glLoadIdentity();
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    if (clearColour) {
        glClearColor(clearColour->getFloatRed(), clearColour->getFloatGreen(), clearColour->getFloatBlue(),
                     clearColour->getFloatAlpha());
        glClear(GL_COLOR_BUFFER_BIT);
    }
    render();
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    // Comes before glPopMatrix because it also restores the matrix mode: if `render` switched the
    // mode, the pop would otherwise hit the wrong stack.
    glPopAttrib();
    glPopMatrix();
}

void OpenGLGraphicalUtility::DrawTexture(unsigned textureId, bool flip, float width, float height,
                                         bool clearFirst)
{
    // Multiplies onto the current matrix, so that has to be the identity, as it is inside
    // WithFreshProjection; repeated calls would otherwise compound.
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, textureId);
    if (clearFirst)
        glClear(GL_COLOR_BUFFER_BIT);
    // Flipping swaps the texture's v coordinates and leaves the quad as it is.
    const float bottom = flip ? 1.0f : 0.0f;
    const float top = flip ? 0.0f : 1.0f;
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, bottom);
    glVertex2f(0.0f, 0.0f);
    glTexCoord2f(0.0f, top);
    glVertex2f(0.0f, height);
    glTexCoord2f(1.0f, top);
    glVertex2f(width, height);
    glTexCoord2f(1.0f, bottom);
    glVertex2f(width, 0.0f);
    glEnd();
    // Otherwise plain coloured shapes drawn later would be textured too.
    glDisable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, 0);
}

// Runs `draw` in projection mode on an identity matrix, then restores the old projection. The mode
// afterwards is modelview, whatever it was before.
void OpenGLGraphicalUtility::WithFreshProjection(const std::function<void()>& draw)
{
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    draw();
    // Selected again because `draw` may have changed the mode, and the pop must match the push
    // above.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void OpenGLGraphicalUtility::DrawEdgeShade(float width, float height, float sideWidth, float topHeight)
{
    const auto band = [](juce::Point<float> edge1, juce::Point<float> edge2, juce::Point<float> inner2,
                         juce::Point<float> inner1) {
        // Black at alpha 0.6 on the edge, fading to clear at the inner side, which needs blending
        // on. The bands overlap in the corners, so ordinary alpha blending darkens those to 1 -
        // 0.4 * 0.4 = 0.84.
        glColor4f(0.0f, 0.0f, 0.0f, 153.0f / 255.0f);
        Vertex(edge1);
        Vertex(edge2);
        glColor4f(0.0f, 0.0f, 0.0f, 0.0f);
        Vertex(inner2);
        Vertex(inner1);
    };
    glBegin(GL_QUADS);
    band({0, 0}, {0, height}, {sideWidth, height}, {sideWidth, 0});
    band({width, 0}, {width, height}, {width - sideWidth, height}, {width - sideWidth, 0});
    band({0, 0}, {width, 0}, {width, topHeight}, {0, topHeight});
    band({0, height}, {width, height}, {width, height - topHeight}, {0, height - topHeight});
    glEnd();
}

}  // namespace Velmara::JuceVelmaraLib
