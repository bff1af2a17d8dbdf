// The sample marker drawn through a real OpenGL context (Xvfb with Mesa) next to its software
// painting.

#include "jucevelmaralib/src/widgets/SampleWidgets/SampleMarker.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/testing/SampleWidgetsTest.h"

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// An offset from the left edge of the root, so captured pixels must be shifted by it while painted
// ones are not.
constexpr int kMarkerLeft = 20;

// Gives both markers of a test the same model and bindings, so any difference in the picture comes
// from the way they are drawn.
class SampleMarkerOpenGL : public Testing::GLViewTest {
protected:
    SampleMarkerOpenGL()
    {
        // In the order of the names below: ids 1 to 5 pair with the titles by index, and the last
        // value turns the loop on.
        const float values[] = {0.25f, 0.75f, 0.4f, 0.6f, 1.0f};
        for (int role = 0; role < 5; ++role) {
            model.Add(role + 1, 0, values[role]);
            parameters.paramIds.push_back(role + 1);
        }
        parameters.paramNames = {"Sample Start", "Sample End", "Loop Start", "Loop End", "Loop Active"};
        renderer.GetState().SetCaptureEnabled(true);
    }
    void Colour(SampleMarker& marker)
    {
        marker.SetSampleMarkerColour(juce::Colour(0xFFFF0000u));
        marker.SetLoopMarkerColour(juce::Colour(0xFF0000FFu));
        marker.SetLoopFillColour(juce::Colour(0xFF00FF00u));
    }

    // Whether the pixel and its eight neighbours are alike: no edge runs through it.
    static bool IsInside(const juce::Image& image, int x, int y)
    {
        // Reads one pixel beyond x and y on each side, so callers must stay off the image's
        // border.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.getPixelAt(x + dx, y + dy) != image.getPixelAt(x, y))
                    return false;
        return true;
    }

    Testing::ParameterModel model;
    DeclarativeUI::ParametersAttributes parameters;
};

TEST_F(SampleMarkerOpenGL, TheFrameShowsTheSoftwarePaintingsShapes)
{
    // Never added to the view, so it has no context and paints through Draw.
    SampleMarker software("software", &model, parameters);
    software.setSize(160, 80);
    Colour(software);
    SampleMarker* marker = Add<SampleMarker>(root, {kMarkerLeft, 0, 160, 80}, "rendered", &model, parameters);
    Colour(*marker);
    Show();
    ASSERT_TRUE(PumpUntil([&] { return frames > 0; }) && RenderFrame());

    const juce::Image painted = Testing::PaintAlone(software);
    int opaque = 0;
    for (int y = 1; y + 1 < painted.getHeight(); ++y)
        for (int x = 1; x + 1 < painted.getWidth(); ++x) {
            const juce::Colour expected = painted.getPixelAt(x, y);
            // Antialiased edges, and the shade's blending into the frame, differ.
            if (!IsInside(painted, x, y) || (expected.getAlpha() != 0 && expected.getAlpha() != 255))
                continue;
            // Counted so that the test cannot pass by skipping every pixel.
            opaque += expected.getAlpha() == 255 ? 1 : 0;
            const juce::Colour rendered = CapturedAt(kMarkerLeft + x, y);
            // For a clear pixel only the alpha is compared, as its colour channels carry no
            // visible meaning; an opaque one must match in full.
            ASSERT_EQ(expected.getAlpha() == 0 ? rendered.getAlpha() : rendered.getARGB(),
                      expected.getAlpha() == 0 ? 0u : expected.getARGB())
                << x << ", " << y;
        }
    // The fill from 0.4 to 0.6 of 160 pixels is 32 wide and 80 high, 2560 pixels, which leaves
    // room for skipped edges above the limit of 1500.
    EXPECT_GT(opaque, 1500) << "the loop fill (32 x 80) and the bars and handles";
    // x = 40 is 0.25 * 160, the place of the sample start line, so a marker painted in software
    // would show here.
    EXPECT_EQ(Testing::PaintAlone(*marker).getPixelAt(40, 40).getAlpha(), 0)
        << "no software markers under OpenGL";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
