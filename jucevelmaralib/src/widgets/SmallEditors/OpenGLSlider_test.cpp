/*
 * Checks that the knob shows its parameter's value in both ways of painting, by probing single
 * pixels of a 64 by 64 knob. The first fixture calls Draw on an image; the second builds the knob
 * into an OpenGL view and reads back the rendered frame. Both use red as the disc colour and probe
 * the same points: (10, 30) on the left, its mirror (54, 30) on the right and the dot at (32, 61).
 */
#include "jucevelmaralib/src/widgets/SmallEditors/OpenGLSlider.h"

#include "jucevelmaralib/src/widgets/SmallEditors/testing/SelectionWidgetsTest.h"

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

class OpenGLSliderTest : public Testing::SelectionWidgetsTest {
protected:
    OpenGLSliderTest() { model.Add(40, 0, 0.0f); }
    Velmara::OpenGLSlider& BuildKnob(const std::string& attributes)
    {
        EXPECT_TRUE(BuildComponents(R"(<opengl_knob title="K" x="0" y="0" w="64" h="64" param="40" )" +
                                    attributes + "/>"));
        return Built<Velmara::OpenGLSlider>("K");
    }
    // The image starts out cleared, so a pixel is red only if Draw painted it.
    static juce::Image Painted(Velmara::OpenGLSlider& knob)
    {
        juce::Image image(juce::Image::ARGB, 64, 64, true);
        juce::Graphics g(image);
        knob.Draw(g);
        return image;
    }
};

TEST_F(OpenGLSliderTest, TheKnobFollowsItsParameterWithTheValueArc)
{
    Velmara::OpenGLSlider& knob = BuildKnob(R"(disc_color="ffff0000")");
    EXPECT_TRUE(knob.UsesOpenGL());
    EXPECT_FALSE(knob.IsBipolar());
    // A point of the arc's outer band on the left, reached from a quarter of the travel on.
    const int x = 10;
    const int y = 30;
    EXPECT_NE(Painted(knob).getPixelAt(x, y).getARGB(), 0xffff0000u) << "no arc at 0";
    model.Set(40, 0.5f);
    EXPECT_EQ(Painted(knob).getPixelAt(x, y).getARGB(), 0xffff0000u);
}

TEST_F(OpenGLSliderTest, ABipolarKnobAtItsCentreShowsNoArc)
{
    // Sets parameter 40 to 0.5 in place of the constructor's 0, before the build, so that the knob
    // starts at its centre.
    model.Add(40, 0, 0.5f);
    Velmara::OpenGLSlider& knob = BuildKnob(R"(disc_color="ffff0000" bipolar="2 - 1")");
    EXPECT_TRUE(knob.IsBipolar()) << "an expression other than 0";
    const juce::Image painted = Painted(knob);
    EXPECT_NE(painted.getPixelAt(10, 30).getARGB(), 0xffff0000u);
    EXPECT_NE(painted.getPixelAt(54, 30).getARGB(), 0xffff0000u);
    // Also proves that something was painted: the two checks above would pass on an empty image.
    EXPECT_EQ(painted.getPixelAt(32, 61).getARGB(), 0xffff0000u) << "the centre dot";
}

// The knob built into the OpenGL view at (0, 0) and rendered once.
class OpenGLSliderRenderTest : public Testing::GLViewTest {
protected:
    OpenGLSliderRenderTest()
    {
        // Capturing has to be on before a frame is rendered for CapturedAt to have pixels to read.
        renderer.GetState().SetCaptureEnabled(true);
        RegisterSmallEditorComponents(builder.GetFactory());
    }
    // The body of a destructor runs before the members are destroyed, so the renderer is detached
    // while builder and model still exist.
    ~OpenGLSliderRenderTest() override { renderer.Detach(); }
    ::testing::AssertionResult Render(float value, const std::string& attributes)
    {
        model.Add(40, 0, value);
        const std::string gui = folder.WriteFile(
            "gui.xml",
            DeclarativeUI::Testing::GuiFile(R"(<components><opengl_knob title="K" x="0" y="0" w="64" h="64" )"
                                            R"(param="40" disc_color="ffff0000" )" +
                                            attributes + "/></components>"));
        if (!builder.BuildUI(gui))
            return ::testing::AssertionFailure() << builder.GetLastError();
        builder.FindComponent("K")->AttachToView();
        Show();
        // Waits for the view's first frame, then renders one more with the knob attached.
        if (!PumpUntil([&] { return frames > 0; }) || !RenderFrame())
            return ::testing::AssertionFailure() << "no frame";
        return ::testing::AssertionSuccess();
    }

    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
    Testing::ModelBuilder builder{&root, model};
};

TEST_F(OpenGLSliderRenderTest, TheRenderedArcMatchesTheSoftwareOne)
{
    ASSERT_TRUE(Render(0.5f, ""));
    // At 0.5 the arc has covered the left half of the travel only. Red is compared with thresholds
    // here, where the software test asks for the exact colour.
    EXPECT_GT(CapturedAt(10, 30).getRed(), 200) << "the arc through the left";
    EXPECT_LT(CapturedAt(54, 30).getRed(), 100) << "not yet on the right";
}

TEST_F(OpenGLSliderRenderTest, ACentredBipolarKnobRendersNoArc)
{
    ASSERT_TRUE(Render(0.5f, R"(bipolar="1")"));
    EXPECT_LT(CapturedAt(10, 30).getRed(), 100);
    EXPECT_GT(CapturedAt(32, 61).getRed(), 200) << "the centre dot";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
