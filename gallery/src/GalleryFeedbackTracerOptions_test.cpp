// The feedback tracer options page, read from what the display shows, its blocks refreshed on the
// widget clock: the byte tracer's line stands at its bytes over 255; the centre line fades to both
// sides; through OpenGL the shader's looks (whitened to the right, the line and the fill fading in
// from the left, the fill, the pulse).
#include "gallery/src/testing/GalleryPageTest.h"
#include "gallery/src/testing/ShownColours.h"

#include "gallery/src/FakeLevelDriver.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/FeedbackTracer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::FeedbackTracer;
using JuceVelmaraLib::Testing::LargestColourDifference;

constexpr const char* kTracerOptionsPage = "Feedback tracer options";

// The middle row of the pixels of the picture's column in (nearly) the colour; none without one.
std::optional<float> InkRow(const juce::Image& shown, int x, juce::Colour colour)
{
    int first = -1;
    int last = -1;
    for (int y = 0; y < shown.getHeight(); ++y)
        if (LargestColourDifference(shown.getPixelAt(x, y), colour) <= 24) {
            first = first < 0 ? y : first;
            last = y;
        }
    if (first < 0)
        return std::nullopt;
    return static_cast<float>(first + last) / 2.0f;
}

class GalleryFeedbackTracerOptionsTest : public GalleryPageTest {
protected:
    GalleryFeedbackTracerOptionsTest() : GalleryPageTest(kTracerOptionsPage) {}

    FeedbackTracer& Tracer(const std::string& title)
    {
        return dynamic_cast<FeedbackTracer&>(PageComponent(title));
    }
    // The row of the tracer where its bipolar mapping puts the value, from the top.
    int RowOf(const std::string& title, float value)
    {
        FeedbackTracer& tracer = Tracer(title);
        const auto height = static_cast<float>(tracer.getHeight());
        const float t = tracer.Thickness();
        return static_cast<int>(height - (t + (height - 2.0f * t) * value));
    }
    // The row of the tracer's line at the column, from the top: its trace laid out as drawn.
    int LineRowAt(const std::string& title, int x)
    {
        FeedbackTracer& tracer = Tracer(title);
        const auto height = static_cast<float>(tracer.getHeight());
        const std::vector<JuceVelmaraLib::FeedbackTrace::Point> points = tracer.GetTrace().Layout(
            static_cast<float>(tracer.getWidth()), height, tracer.Thickness(), tracer.IsBipolar());
        const auto column = static_cast<float>(x) + 0.5f;
        for (std::size_t i = 1; i < points.size(); ++i)
            if (points[i - 1].x <= column && column <= points[i].x) {
                const float share = (column - points[i - 1].x) / (points[i].x - points[i - 1].x);
                return static_cast<int>(height - (points[i - 1].y + share * (points[i].y - points[i - 1].y)));
            }
        ADD_FAILURE() << title << " draws no line at " << x;
        return 0;
    }
    juce::Colour ShownIn(const std::string& title, juce::Point<int> at)
    {
        return ShownColourAt(mScreen, Tracer(title), at);
    }
    ::testing::AssertionResult Shows(const std::string& title, juce::Point<int> at, juce::Colour colour)
    {
        return ShowsColourAt(mScreen, Tracer(title), at, colour, 12);
    }
    // Twelve blocks on: the swing near its top, the line well above the centre.
    void SwingHigh() { mClock.Advance(12 * FakeLevelDriver::kTickMs); }
    // The page again, drawn through OpenGL.
    void ShowThroughOpenGL()
    {
        ShowPageTitled(OpenShipped({}, true), kTracerOptionsPage);
        ASSERT_TRUE(mView->GetPageFrame().DrawsThroughOpenGL());
        SwingHigh();
        ASSERT_TRUE(RenderFrames());
    }

    const JuceVelmaraLib::Testing::ScreenPixels mScreen;
};

TEST_F(GalleryFeedbackTracerOptionsTest, TheByteTracersLineStandsWhereTheFloatsOfTheSameValuesDo)
{
    // The byte block holds the values of the float block times 255, rounded: read as bytes over
    // 255, both lines run within a pixel of each other.
    SwingHigh();
    const juce::Colour accent = PageColour("COLOR_ACCENT");
    const juce::Image bytes = ScreenPicture(Tracer("Byte Tracer"));
    const juce::Image floats = ScreenPicture(Tracer("Plain Tracer"));
    ASSERT_TRUE(bytes.isValid() && floats.isValid());
    ASSERT_EQ(bytes.getBounds(), floats.getBounds());
    for (const float share : {0.2f, 0.45f, 0.7f}) {
        const int x = static_cast<int>(share * static_cast<float>(bytes.getWidth()));
        const std::optional<float> byteRow = InkRow(bytes, x, accent);
        const std::optional<float> floatRow = InkRow(floats, x, accent);
        ASSERT_TRUE(byteRow && floatRow) << "both lines drawn at " << x;
        EXPECT_NEAR(*byteRow, *floatRow, 1.0f) << "at " << x;
        EXPECT_NEAR(*floatRow, static_cast<float>(LineRowAt("Plain Tracer", x)), 1.5f) << "the trace's line";
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFeedbackTracerOptionsTest, TheCentreLineFadesToBothSides)
{
    SwingHigh();
    const std::string title = "Fading Ticks Tracer";
    FeedbackTracer& tracer = Tracer(title);
    const float t = tracer.Thickness();
    const auto height = static_cast<float>(tracer.getHeight());
    const int row = static_cast<int>(std::round(t + 0.5f * (height - 2.0f * t) - t / 4.0f));
    const int width = tracer.getWidth();
    EXPECT_TRUE(Shows(title, {width / 2, row}, PageColour("COLOR_TEXT")));
    for (const int x : {static_cast<int>(t) + 2, width - static_cast<int>(t) - 3})
        EXPECT_TRUE(Shows(title, {x, row}, PageColour("COLOR_PANEL"))) << "faded out at " << x;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFeedbackTracerOptionsTest, TheShadersLooksThroughOpenGL)
{
    ShowThroughOpenGL();
    const juce::Colour panel = PageColour("COLOR_PANEL");
    const juce::Colour accent = PageColour("COLOR_ACCENT");
    // At a share of the width from the left: on the line, or on the fill halfway between it and the
    // centre.
    const struct {
        const char* tracer;
        float share;
        bool onFill;
        float alpha;
        bool whitened;  // mixed with white by half the share
    } cases[] = {
        {"Plain Tracer", 0.8f, false, 1.0f, false},      {"Pretty Tracer", 0.8f, false, 1.0f, true},
        {"Faded Line Tracer", 0.2f, false, 0.2f, false}, {"Faded Line Tracer", 0.8f, false, 0.8f, false},
        {"Plain Tracer", 0.5f, true, 0.0f, false},       {"Filled Tracer", 0.5f, true, 0.35f, false},
        {"Faded Fill Tracer", 0.2f, true, 0.07f, false}, {"Faded Fill Tracer", 0.8f, true, 0.28f, false},
    };
    for (const auto& c : cases) {
        const int x = static_cast<int>(c.share * static_cast<float>(Tracer(c.tracer).getWidth()));
        const int line = LineRowAt(c.tracer, x);
        const int row = c.onFill ? (line + Tracer(c.tracer).getHeight() / 2) / 2 : line;
        const juce::Colour drawn = c.whitened ? accent.interpolatedWith(juce::Colours::white, 0.5f * c.share)
                                              : accent;
        EXPECT_TRUE(Shows(c.tracer, {x, row}, panel.overlaidWith(drawn.withAlpha(c.alpha))))
            << c.tracer << " at " << c.share << (c.onFill ? " on the fill" : " on the line");
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFeedbackTracerOptionsTest, ThePulsingLineBrightensAndDimsWithTime)
{
    ShowThroughOpenGL();
    const std::string title = "Pulsing Tracer";
    const int x = Tracer(title).getWidth() / 2;
    const juce::Point<int> onLine(x, LineRowAt(title, x));
    const juce::Colour panel = PageColour("COLOR_PANEL");
    const juce::Colour accent = PageColour("COLOR_ACCENT");
    // Between half and fully opaque: both a frame above and one below three quarters come.
    bool bright = false;
    bool dim = false;
    EXPECT_TRUE(JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
        Tracer(title).TriggerOpenGLRepaint();
        const juce::Colour shown = ShownIn(title, onLine);
        bright = bright || LargestColourDifference(shown, panel.overlaidWith(accent.withAlpha(0.9f))) <= 8;
        dim = dim || LargestColourDifference(shown, panel.overlaidWith(accent.withAlpha(0.6f))) <= 8;
        return bright && dim;
    })) << "bright "
        << bright << ", dim " << dim;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
