// The sample viewers drawn through a real OpenGL context (Xvfb with Mesa) and in software: the
// same colours at the same places.

#include "jucevelmaralib/src/widgets/SampleWidgets/CreativeSamplerVisualizer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleViewer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/SampleWidgetsTest.h"

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/testing/XmlTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

// The OpenGL viewer sits this far from the left of the root. Captured pixels are read at this
// offset, while the software picture starts at 0.
constexpr int kBarViewerLeft = 20;

// Holds one data parameter, id 1, for the sound file's path and seven parameters, ids 11 to 17,
// for the visualizer's roles. PaintAndRender makes the software and OpenGL pictures that the tests
// compare point by point.
class BarViewersOpenGL : public Testing::GLViewTest {
protected:
    BarViewersOpenGL()
    {
        model.AddData(1);
        // playhead 0.5, trim 0.13 (inside the second bar) to 0.9, loop 0.2 to 0.6 (item 1 of 3),
        // fade 0.5
        const float values[] = {0.5f, 0.13f, 0.9f, 0.2f, 0.6f, 0.5f, 0.5f};
        const int items[] = {0, 0, 0, 0, 0, 3, 0};
        for (int role = 0; role < 7; ++role)
            model.Add(11 + role, items[role], values[role]);
        // Switched on before any frame is drawn, so that CapturedAt has pixels to read.
        renderer.GetState().SetCaptureEnabled(true);
    }

    DeclarativeUI::ParamList Params() const
    {
        // Seven of the eight roles are bound; reverse gets no parameter, so the visualizer is also
        // built with an incomplete list here.
        return {CreativeSamplerVisualizer::RoleNames(),
                {"playhead", "trim-start", "trim-stop", "loop-start", "loop-stop", "loop-mode", "loop-fade"},
                {11, 12, 13, 14, 15, 16, 17}};
    }

    // A viewer painted in software and one drawn beside it through OpenGL, both coloured by the
    // attributes: the software picture, once a frame has been rendered.
    template <typename Viewer, typename... Args>
    juce::Image PaintAndRender(const std::string& colourAttributes, Viewer*& rendered, const Args&... args)
    {
        DeclarativeUI::Test::XmlFixture colours("<v " + colourAttributes + "/>");
        Viewer software("software", args...);
        // Both viewers are 100 x 100, so a position differs between the two pictures by the left
        // offset alone and a fraction of the sample equals a percentage of the width.
        software.setSize(100, 100);
        rendered = Add<Viewer>(root, {kBarViewerLeft, 0, 100, 100}, "rendered", args...);
        // Both read the same attributes, so a colour difference later can come from the drawing
        // paths but not from the setup.
        for (Viewer* each : {&software, rendered})
            each->ReadExtraAttributes(colours.Root(), nullptr, colours.shared);
        Show();
        // Waits until the context has produced a first frame, then asks for one more; if none
        // arrives, the short circuit skips RenderFrame and the expectation fails.
        EXPECT_TRUE(PumpUntil([&] { return frames > 0; }) && RenderFrame());
        return Testing::PaintAlone(software);
    }

    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
};

TEST_F(BarViewersOpenGL, TheVisualizerDrawsItsBarsLoopRampsAndPlayheadAsItPaintsThem)
{
    // The memory exists before the path is set, so the file arrives through the parameter change.
    // Its constant samples give all bars the same height: row 26 meets the bars, while row 60
    // misses them and shows the loop and the playhead.
    MultiSampleMemory memory("Samples", &model, {1}, {1}, 5, 0, nullptr);
    model.SetText(1, Testing::WriteSoundFile((folder.Path() / "a.wav").string(), 1, 44100, 4000,
                                             [](int, int) { return 0.5f; }));
    CreativeSamplerVisualizer* rendered = nullptr;
    const juce::Image painted = PaintAndRender(R"(curve-color="ffff0000" loop-fade-color="ff0000ff")",
                                               rendered, &memory, 0, &model, Params());
    ASSERT_NE(rendered, nullptr);
    // At 100 pixels the trim start falls at x = 13, between the probes 11 and 15 in one bar. The
    // loop spans 20 to 60 and the playhead stands at 50. The start ramp is probed at 19, just
    // before the loop begins.
    const struct {
        const char* what;
        int x;
        int y;
    } places[] = {
        {"an out-of-trim bar", 2, 26}, {"a kept bar", 42, 26},
        {"above the bars", 42, 15},    {"a bar cut by the trim start, before it", 11, 26},
        {"and after it", 15, 26},      {"the loop", 28, 60},
        {"the start ramp", 19, 90},    {"the end ramp", 58, 10},
        {"the playhead", 50, 60},      {"past the loop", 75, 60},
        {"left of the ramp", 12, 10},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        EXPECT_EQ(CapturedAt(kBarViewerLeft + place.x, place.y).getARGB(),
                  painted.getPixelAt(place.x, place.y).getARGB());
    }
    // Fixed colours as well, because two pictures that agree could still both be wrong.
    EXPECT_EQ(painted.getPixelAt(11, 26).getARGB(), 0xff808080u);
    EXPECT_EQ(painted.getPixelAt(15, 26).getARGB(), 0xffff0000u);
    EXPECT_EQ(Testing::PaintAlone(*rendered).getPixelAt(42, 26).getAlpha(), 0)
        << "no software bars under OpenGL";
}

TEST_F(BarViewersOpenGL, ThePlainViewerFillsItsConcaveOutlineAsItPaintsIt)
{
    MultiSampleMemory memory("Samples", &model, {1}, {1}, 5, 0, nullptr);
    // Two humps with a thin neck between them: an outline a fan from its first point covers
    // twice in places.
    model.SetText(1, Testing::WriteSoundFile((folder.Path() / "humps.wav").string(), 1, 44100, 4000,
                                             [](int frame, int) {
                                                 // The argument covers one full sine period over 4000
                                                 // frames. Squared, it peaks at frames 1000 and 3000
                                                 // and vanishes at 2000, which are x = 25, 75 and 50.
                                                 const float hump = std::sin(frame * 3.14159265f / 2000.0f);
                                                 // The sign alternates from frame to frame, so each
                                                 // pixel column of 40 frames reaches both above and
                                                 // below the middle.
                                                 return (frame % 2 ? 0.9f : -0.9f) * hump * hump;
                                             }));
    SampleViewer* rendered = nullptr;
    const juce::Image painted = PaintAndRender(R"(curve-color="ffff0000")", rendered, &memory, 0);
    const struct {
        const char* what;
        int x;
        int y;
        bool filled;
    } places[] = {
        {"the first hump's middle", 25, 50, true},
        {"its top", 25, 12, true},
        {"above the neck", 50, 30, false},
        {"the neck", 50, 50, true},
        {"below the neck", 50, 70, false},
        {"the second hump's middle", 75, 50, true},
        {"above the first hump, left", 3, 20, false},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place.what);
        // Unfilled software pixels are fully transparent, whereas the OpenGL capture may show a
        // background there, so the next check asks just whether the pixel is red.
        EXPECT_EQ(painted.getPixelAt(place.x, place.y).getARGB(), place.filled ? 0xffff0000u : 0u);
        EXPECT_EQ(CapturedAt(kBarViewerLeft + place.x, place.y).getARGB() == 0xffff0000u, place.filled);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
