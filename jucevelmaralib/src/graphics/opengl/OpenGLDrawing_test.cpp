// The shared drawing routines through a real OpenGL context (Xvfb with Mesa).

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include "basictools/testing/LogCapture.h"

#include <juce_opengl/juce_opengl.h>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using namespace juce::gl;

constexpr juce::uint32 kStripRed = 0xffff0000u;
constexpr juce::uint32 kStripBlue = 0xff0000ffu;

ColouredVertex StripVertex(float x, float y, juce::uint32 argb)
{
    const juce::Colour colour(argb);
    return {x, y, colour.getRed(), colour.getGreen(), colour.getBlue(), colour.getAlpha()};
}

// Draws its coloured vertices as one triangle strip over its box (y up), and notes whether the
// client arrays were left on.
class ColouredStrip : public DeclarativeUI::SmartComponent {
public:
    explicit ColouredStrip(std::vector<ColouredVertex> vertices)
        : SmartComponent("strip"), mVertices(std::move(vertices))
    {
        // Makes the component take part in GL rendering, so that RenderOpenGL is called.
        SetUsesOpenGL(true);
    }
    void RenderOpenGL() override
    {
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        // One unit is one pixel, so the vertex coordinates below can be compared with captured
        // pixels.
        glOrtho(0.0, getWidth(), 0.0, getHeight(), -1.0, 1.0);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        OpenGLGraphicalUtility::DrawColouredVertices(mVertices, GL_TRIANGLE_STRIP);
        // Read straight after the call, before other drawing can change the client state.
        arraysLeftOn = glIsEnabled(GL_VERTEX_ARRAY) || glIsEnabled(GL_COLOR_ARRAY);
        // Counted last, so a test that sees a render also sees its array flag. Both are atomic
        // because rendering and the test body may run on different threads.
        ++renders;
    }
    std::atomic<bool> arraysLeftOn{false};
    std::atomic<int> renders{0};

private:
    std::vector<ColouredVertex> mVertices;
};

using ColouredVertices = Testing::GLViewTest;

TEST_F(ColouredVertices, EachVertexKeepsItsColourAndAZeroAreaPairSwitchesItWithoutASeam)
{
    renderer.GetState().SetCaptureEnabled(true);
    // The box starts at x = 20, so the colour switch at 50 falls on x = 70. Repeating the pair at
    // 50 in blue makes the triangles between the colours zero-area, so no blended pixels appear.
    ColouredStrip* strip =
        Add<ColouredStrip>(root, {20, 20, 100, 50},
                           std::vector{StripVertex(0, 0, kStripRed), StripVertex(0, 50, kStripRed),
                                       StripVertex(50, 0, kStripRed), StripVertex(50, 50, kStripRed),
                                       StripVertex(50, 0, kStripBlue), StripVertex(50, 50, kStripBlue),
                                       StripVertex(100, 0, kStripBlue), StripVertex(100, 50, kStripBlue)});
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }));
    ASSERT_TRUE(RenderFrame());

    for (const int y : {21, 45, 69}) {
        EXPECT_EQ(CapturedAt(21, y).getARGB(), kStripRed) << y;
        // Columns 69 and 70 are the last red and the first blue one; a seam or a blend would show
        // here.
        EXPECT_EQ(CapturedAt(69, y).getARGB(), kStripRed) << y;
        EXPECT_EQ(CapturedAt(70, y).getARGB(), kStripBlue) << y;
        EXPECT_EQ(CapturedAt(119, y).getARGB(), kStripBlue) << y;
    }
    EXPECT_EQ(CapturedAt(120, 45).getAlpha(), 0) << "nothing past the last vertex";
    EXPECT_FALSE(strip->arraysLeftOn);
}

TEST_F(ColouredVertices, AnEmptyListDrawsNothingAndLogsNoError)
{
    Velmara::Testing::LogCapture log({"gui"});
    renderer.GetState().SetCaptureEnabled(true);
    ColouredStrip* strip = Add<ColouredStrip>(root, {20, 20, 100, 50}, std::vector<ColouredVertex>{});
    Show();
    // Waits for a render of the strip itself, since an empty pixel would prove nothing before the
    // empty list had been drawn.
    ASSERT_TRUE(PumpUntil([&] { return strip->renders > 0; }));
    ASSERT_TRUE(RenderFrame());

    EXPECT_EQ(CapturedAt(60, 45).getAlpha(), 0);
    EXPECT_TRUE(log.ErrorLines().empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
