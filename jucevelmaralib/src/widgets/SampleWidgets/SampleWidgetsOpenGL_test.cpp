// The sample widgets drawn through a real OpenGL context (Xvfb with Mesa) next to their software
// painting.

#include "jucevelmaralib/src/widgets/SampleWidgets/SampleViewer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleWaveformViewer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/SampleWidgetsTest.h"

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr juce::uint32 kOpenGLRed = 0xffff0000u;
// The left offset is not 0, so a drawing that ignored the widget's position would miss the pixels
// read back.
constexpr int kLeft = 20;
constexpr int kTop = 0;

class SampleWidgetsOpenGL : public Testing::GLViewTest {
protected:
    // Parameter 1 is added before a test binds a widget to it, and capture is on before the first
    // frame, since the tests read pixels through CapturedAt.
    SampleWidgetsOpenGL()
    {
        model.AddData(1);
        renderer.GetState().SetCaptureEnabled(true);
    }

    // Renders a frame with the widget added at (kLeft, kTop).
    bool Render()
    {
        Show();
        // One frame must have been drawn before the frame that the tests read is rendered. When
        // PumpUntil fails, && skips RenderFrame and the caller's ASSERT_TRUE stops the test.
        return PumpUntil([&] { return frames > 0; }) && RenderFrame();
    }

    // Every pixel the software painting covers wholly or leaves empty has the same look in the
    // frame; the antialiased edges may differ.
    void ExpectSameAsSoftware(const juce::Image& software)
    {
        // Counts the pixels really compared, so that a painting made mostly of half-transparent
        // pixels can't pass unnoticed: for 100 x 100, more than 5000 are needed.
        int compared = 0;
        for (int y = 0; y < software.getHeight(); ++y)
            for (int x = 0; x < software.getWidth(); ++x) {
                const juce::Colour painted = software.getPixelAt(x, y);
                if (painted.getAlpha() != 0 && painted.getAlpha() != 255)
                    continue;
                ++compared;
                const juce::Colour rendered = CapturedAt(kLeft + x, kTop + y);
                // Tells only empty from non-empty, not one colour from another. A failed ASSERT
                // leaves this helper, not the test that called it.
                ASSERT_EQ(rendered.getAlpha() == 0, painted.getAlpha() == 0) << x << ", " << y;
            }
        EXPECT_GT(compared, software.getWidth() * software.getHeight() / 2);
    }

    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
};

TEST_F(SampleWidgetsOpenGL, TheSampleViewerFillsTheSameOutlines)
{
    MultiSampleMemory memory("Samples", &model, {1}, {1}, 5, 0, nullptr);
    model.SetText(
        1, Testing::WriteSoundFile((folder.Path() / "a.wav").string(), 2, 44100, 4000, [](int frame, int c) {
            // A sawtooth of 1000 frames, four times over: the first channel rises from 0 to
            // 0.5994, the second falls from 0 to -0.2997, so the two outlines differ.
            return (c == 0 ? 0.6f : -0.3f) * static_cast<float>(frame % 1000) / 1000.0f;
        }));
    SampleViewer software("software", &memory, 0);
    software.setSize(100, 100);
    software.SetCurveColour(juce::Colour(kOpenGLRed));
    SampleViewer* viewer = Add<SampleViewer>(root, {kLeft, kTop, 100, 100}, "rendered", &memory, 0);
    viewer->SetCurveColour(juce::Colour(kOpenGLRed));
    ASSERT_TRUE(Render());

    const juce::Image painted = Testing::PaintAlone(software);
    ExpectSameAsSoftware(painted);
    // The helper compares no colours, so one pixel in the last column is matched exactly.
    EXPECT_EQ(CapturedAt(kLeft + 99, 10).getARGB(), painted.getPixelAt(99, 10).getARGB());
    EXPECT_EQ(Testing::PaintAlone(*viewer).getPixelAt(50, 50).getAlpha(), 0)
        << "no software waveform under OpenGL";
}

TEST_F(SampleWidgetsOpenGL, TheWaveformViewerDrawsTheSameStrokeCentreLineAndGlow)
{
    DeclarativeUI::Test::XmlFixture colours(R"(<w curve-color="ffff0000" glow-color="ff0000ff"/>)");
    // A constant signal gives a level stroke, so the probes below can share a row. 10100 frames
    // over 101 pixels are 100 frames to a pixel.
    const std::string path = Testing::WriteSoundFile((folder.Path() / "a.wav").string(), 1, 1000, 10100,
                                                     [](int, int) { return 0.5f; });
    SampleWaveformViewer software("software", &model, 1);
    SampleWaveformViewer* viewer =
        Add<SampleWaveformViewer>(root, {kLeft, kTop, 101, 100}, "rendered", &model, 1);
    for (SampleWaveformViewer* each : {&software, viewer}) {
        each->ReadExtraAttributes(colours.Root(), nullptr, colours.shared);
        ASSERT_TRUE(each->LoadSampleFile(path));
    }
    software.setSize(101, 100);
    ASSERT_TRUE(Render());

    const juce::Image painted = Testing::PaintAlone(software);
    for (const juce::Point<int> at : {juce::Point<int>{50, 30}, {20, 30}, {80, 30}}) {
        EXPECT_EQ(CapturedAt(kLeft + at.x, kTop + at.y).getAlpha(), 255) << at.toString();
        EXPECT_GT(CapturedAt(kLeft + at.x, kTop + at.y).getRed(), 200) << at.toString();
        EXPECT_GT(painted.getPixelAt(at.x, at.y).getRed(), 200) << at.toString();
    }
    // Four pixels above the probed row only the glow is left: the curve is pure red and the glow
    // pure blue, so alpha without red can't come from the stroke.
    const juce::Colour glow = CapturedAt(kLeft + 50, kTop + 26);
    EXPECT_GT(glow.getAlpha(), 0);
    EXPECT_EQ(glow.getRed(), 0);
    EXPECT_GT(CapturedAt(kLeft + 50, kTop + 50).getAlpha(), 0) << "the centre line";
    EXPECT_EQ(CapturedAt(kLeft + 50, kTop + 10).getAlpha(), 0);
    EXPECT_EQ(CapturedAt(kLeft + 50, kTop + 80).getAlpha(), 0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
