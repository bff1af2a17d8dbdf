// The "Level marker" page under the X server's pointer: the reference line dragged on its meter
// stands at the nearest level of its table; a value between the levels, set with the bar, goes to
// -6 dB; the meter reaching the line's level draws the line in the peak colour until a click on it.
#include "gallery/src/testing/GalleryPointerTest.h"

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

constexpr float kMinus6dB = 0.16537499f;
constexpr float kMinus12dB = 0.31922701f;

class GalleryLevelMarkerTest : public GalleryPointerTest {
protected:
    GalleryLevelMarkerTest() : GalleryPointerTest("Level marker") {}

    juce::Component& Marker() { return PageComponent("Reference Marker"); }
    // Where the line's top stands for that value: the travel less the line, from the top.
    int TopFor(float value)
    {
        const int travel = Marker().getParentComponent()->getHeight() - Marker().getHeight();
        return static_cast<int>(static_cast<float>(travel) * value);
    }
    // The line's colour on the display, beside the meter.
    juce::Colour LineColour()
    {
        const JuceVelmaraLib::Testing::ScreenPixels screen;
        return JuceVelmaraLib::Testing::ShownAt(screen, Marker(),
                                                {Marker().getWidth() / 8, Marker().getHeight() / 2})
            .value_or(juce::Colour());
    }
    // The bar dragged with the pointer from where its value stands to that fraction of its width
    // (past its end for 1).
    void DragBarTo(const std::string& bar, const std::string& parameter, float fraction)
    {
        juce::Component& slider = PageComponent(bar);
        const int width = slider.getWidth();
        const int y = slider.getHeight() / 2;
        const int from =
            std::clamp(static_cast<int>(static_cast<float>(width) * Value(parameter)), 1, width - 1);
        const int to = fraction >= 1.0f ? width + 20 : static_cast<int>(static_cast<float>(width) * fraction);
        DragPointer(slider, {from, y}, {to, y}, 8);
    }
};

TEST_F(GalleryLevelMarkerTest, TheDraggedLineStandsAtTheNearestLevelOfItsTable)
{
    ASSERT_EQ(Value("Reference Level"), kMinus12dB);
    EXPECT_EQ(Marker().getY(), TopFor(kMinus12dB));
    // The fraction of the travel the line is dragged to, and the level's value it takes.
    struct Case {
        float fraction;
        float value;
    };
    for (const Case& drag :
         {Case{0.9f, 0.90385997f}, Case{0.61f, 0.61153799f}, Case{0.02f, 0.0f}, Case{0.49f, 0.47692299f}}) {
        SCOPED_TRACE(drag.fraction);
        juce::Component& travel = *Marker().getParentComponent();
        const juce::Point<int> grip(travel.getWidth() / 4, Marker().getBounds().getCentreY());
        const int track = travel.getHeight() - Marker().getHeight();
        const juce::Point<int> target(grip.x, static_cast<int>(static_cast<float>(track) * drag.fraction));
        DragPointer(travel, grip, target, 6);
        EXPECT_TRUE(RunUntil([&] { return Value("Reference Level") == drag.value; }))
            << Value("Reference Level");
        EXPECT_TRUE(RunUntil([&] { return Marker().getY() == TopFor(drag.value); })) << Marker().getY();
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLevelMarkerTest, AValueBetweenTheLevelsGoesToMinus6dB)
{
    DragBarTo("Reference Level Bar", "Reference Level", 0.55f);
    EXPECT_TRUE(RunUntil([&] { return Value("Reference Level") == kMinus6dB; })) << Value("Reference Level");
    EXPECT_TRUE(RunUntil([&] { return Marker().getY() == TopFor(kMinus6dB); })) << Marker().getY();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryLevelMarkerTest, TheMeterReachingTheLevelLightsTheLineUntilAClick)
{
    const juce::Colour line = PageColour("COLOR_ACCENT");
    ASSERT_TRUE(RunUntil([&] { return LineColour() == line; })) << LineColour().toString();
    ASSERT_LT(Value("Marked Level"), 0.25f) << "under -12 dB";
    DragBarTo("Marked Level Bar", "Marked Level", 1.0f);
    EXPECT_TRUE(RunUntil([&] { return LineColour() == PageColour("COLOR_WARNING"); }))
        << LineColour().toString();
    ASSERT_TRUE(PointerClick(Marker())) << PointerState();
    EXPECT_TRUE(RunUntil([&] { return LineColour() == line; })) << LineColour().toString();
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
