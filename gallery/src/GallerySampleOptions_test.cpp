// The sample marker and ruler options page under the X server's pointer: the markers keep the
// loop's size when its start is dragged and its minimum width in frames when its end is, reset a
// loop moved while it was off to the sample once it is switched on, draw the hovered marker in
// their hover colour, full loop flags and a bottom line, and leave the outside of the sample
// unshaded; the time ruler zooms no closer than its minimum time interval, asks for an automatic
// zoom on a double click and draws its ticks at its own zoom levels.
#include "gallery/src/testing/SampleWidgetsPointerTest.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// The page's "marker-height-ratio".
constexpr double kHandleRatio = 0.2;

class GallerySampleOptionsTest : public SampleWidgetsPointerTest {
protected:
    GallerySampleOptionsTest() : SampleWidgetsPointerTest("Sample marker and ruler options") {}

    juce::Component& Markers() { return PageComponent("Option Markers"); }
    int MarkerX(const char* position) { return static_cast<int>(Plain(position) * Markers().getWidth()); }
    int HandleSize() { return static_cast<int>(kHandleRatio * Markers().getHeight()); }

    // Drags the sample start's flag (at the top, right of its line) to that x.
    void DragSampleStartTo(int x) { DragOn(Markers(), {MarkerX("Sample Start") + 3, 3}, {x, 3}, 4); }
    // Drags the loop end's flag (at the bottom, left of its line) to that x.
    void DragLoopEndTo(int x)
    {
        const int y = Markers().getHeight() - HandleSize() / 2;
        DragOn(Markers(), {MarkerX("Loop End") - 3, y}, {x, y}, 4);
    }
    std::optional<juce::Colour> Palette(const char* name)
    {
        return JuceVelmaraLib::AColour::FindColourConstant(mView->GetPage()->GetBuilder().GetShared(), name);
    }
    // Drags the loop start's flag (at the bottom, right of its line) to that x.
    void DragLoopStartTo(int x)
    {
        const int y = Markers().getHeight() - HandleSize() / 2;
        DragOn(Markers(), {MarkerX("Loop Start") + 3, y}, {x, y}, 4);
    }
};

TEST_F(GallerySampleOptionsTest, ADraggedLoopStartCarriesTheLoopEndAtTheLoopsSize)
{
    const int width = Markers().getWidth();
    DragLoopStartTo(width * 2 / 5 + 1);
    EXPECT_NEAR(Plain("Loop Start"), 0.4, 3.0 / width);
    EXPECT_NEAR(Plain("Loop End") - Plain("Loop Start"), 0.2, 1e-6) << "the loop keeps its size";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleOptionsTest, ALoopEndDraggedOntoItsStartStaysTheMinimumWidthAfterIt)
{
    // 2205 frames of the two-second tone at 44.1 kHz: a fortieth of it.
    DragLoopEndTo(MarkerX("Loop Start") - 20);
    EXPECT_NEAR(Plain("Loop End") - Plain("Loop Start"), 2205.0 / 88200.0, 1e-6);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleOptionsTest, AHoveredMarkerIsDrawnInTheHoverColour)
{
    const std::optional<juce::Colour> hover = Palette("COLOR_ACCENT");
    ASSERT_TRUE(hover.has_value());
    const int x = MarkerX("Sample Start");
    const auto lineColour = [&] {
        const juce::Image picture = Markers().createComponentSnapshot(Markers().getLocalBounds());
        return picture.getPixelAt(x, picture.getHeight() / 2);
    };
    EXPECT_NE(lineColour(), *hover);
    PointAt(Markers(), {x + 3, 3});
    EXPECT_EQ(lineColour(), *hover);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleOptionsTest, ALoopPushedWhileOffTakesTheWholeSampleWhenSwitchedOn)
{
    ClickOn(PageComponent("Loop Button"));
    ASSERT_EQ(Plain("Loop Active"), 0.0);
    const int width = Markers().getWidth();
    DragSampleStartTo(width * 2 / 5 + 1);
    ASSERT_NEAR(Plain("Loop Start"), Plain("Sample Start"), 1e-6) << "pushed along";
    ASSERT_LT(Plain("Loop End"), Plain("Sample End"));

    ClickOn(PageComponent("Loop Button"));
    ASSERT_EQ(Plain("Loop Active"), 1.0);
    EXPECT_NEAR(Plain("Loop Start"), Plain("Sample Start"), 1e-6);
    EXPECT_NEAR(Plain("Loop End"), Plain("Sample End"), 1e-6);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleOptionsTest, TheMarkersDrawFullLoopFlagsAndABottomLineAndNoShadeOutside)
{
    const juce::Image picture = Markers().createComponentSnapshot(Markers().getLocalBounds());
    const int height = picture.getHeight();
    const int handle = HandleSize();
    // A full flag points at the middle of its height; a half one would only be there at its line.
    const int flagY = height - handle / 2;
    EXPECT_GT(picture.getPixelAt(MarkerX("Loop Start") + handle * 4 / 5, flagY).getAlpha(), 0);
    EXPECT_EQ(picture.getPixelAt(MarkerX("Loop Start") + handle + 3, flagY).getAlpha(), 0);
    // The bottom line runs from the sample start to its end, and nothing shades the outside.
    const int bottom = height - 1;
    EXPECT_GT(picture.getPixelAt(picture.getWidth() * 4 / 5, bottom).getAlpha(), 0);
    EXPECT_EQ(picture.getPixelAt(picture.getWidth() * 19 / 20, bottom).getAlpha(), 0);
    EXPECT_EQ(picture.getPixelAt(picture.getWidth() / 20, height / 2).getAlpha(), 0);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleOptionsTest, TheRulerZoomsToAQuarterSecondAtMostAndADoubleClickAsksForAnAutomaticZoom)
{
    // The ruler moves and widens inside its frame as it zooms: the pointer goes by the frame.
    juce::Component& frame = PageComponent("Options Ruler Frame");
    ZoomByLongDrag(frame);
    // Two seconds shown a quarter second at a time: eight times.
    EXPECT_NEAR(VisibleRange("Ruled Viewer"), 1.0 / 8.0, 1e-6);

    ASSERT_FALSE(PageComponent("Auto Zoom Asked").isVisible());
    DoubleClickCentre(frame);
    EXPECT_TRUE(PageComponent("Auto Zoom Asked").isVisible());
    EXPECT_NEAR(VisibleRange("Ruled Viewer"), 1.0 / 8.0, 1e-6)
        << "the ruler leaves the zoom to whoever asked";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleOptionsTest, TheRulersTicksStandAtItsOwnZoomLevels)
{
    juce::Component& ruler = PageComponent("Options Ruler");
    const juce::Image picture = ruler.createComponentSnapshot(ruler.getLocalBounds());
    const juce::Colour band = picture.getPixelAt(picture.getWidth() / 8, picture.getHeight() - 1);
    std::vector<int> ticks;
    for (int x = 0; x < picture.getWidth(); ++x)
        if (picture.getPixelAt(x, 0) != band)
            ticks.push_back(x);
    // Two seconds at levels 0.5, 2 and 4: a tick every half second, the last at the right edge.
    const int width = picture.getWidth();
    EXPECT_EQ(ticks, (std::vector<int>{0, width / 4, width / 2, width * 3 / 4})) << "width " << width;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
