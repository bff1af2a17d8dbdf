/*
 * Checks the ruler's geometry, its drag steps and the two attribute helpers as plain values,
 * without building a component. Most cases start from the 400 pixel view, apply one or two
 * operations and compare x and width with numbers that can be worked out by hand. The drag cases
 * also check the state carried from one step to the next.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/TimeRulerView.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// A 400 pixel wide ruler at zoom 1.
TimeRulerView View(int maxZoom = 256)
{
    // Both widths are set by hand because the defaults are 0 and width is only computed once
    // ZoomBy runs.
    TimeRulerView view;
    view.baseWidth = 400;
    view.width = 400;
    view.maxZoom = maxZoom;
    return view;
}

void ExpectInside(const TimeRulerView& view, const char* what)
{
    EXPECT_LE(view.baseWidth - view.width, view.x) << what;
    EXPECT_LE(view.x, 0) << what;
}

TEST(TimeRulerView, ZoomStaysWithinOneAndTheMaximum)
{
    // The maximum is 20 here, so the factor 100 ends at 20 * 400 = 8000 pixels.
    const struct {
        const char* what;
        float factor;
        float zoom;
        int width;
    } cases[] = {{"in", 2.0f, 2.0f, 800},
                 {"never below 1", 0.25f, 1.0f, 400},
                 {"never above the maximum", 100.0f, 20.0f, 8000}};
    for (const auto& c : cases) {
        TimeRulerView view = View(20);
        view.ZoomBy(c.factor);
        EXPECT_FLOAT_EQ(view.zoom, c.zoom) << c.what;
        EXPECT_EQ(view.width, c.width) << c.what;
        ExpectInside(view, c.what);
    }
}

TEST(TimeRulerView, AMaximumBelowOneAllowsNoZoom)
{
    TimeRulerView view = View(0);
    view.ZoomBy(2.0f);
    EXPECT_FLOAT_EQ(view.zoom, 1.0f);
    EXPECT_EQ(view.width, 400);
}

TEST(TimeRulerView, TheAnchorStaysUnderThePointer)
{
    TimeRulerView view = View();
    view.AnchorAt(100);  // a quarter of the content
    // The anchor ratio is 100 / 400 = 0.25, so x = -(800 * 0.25 - 100) = -100.
    view.ZoomBy(2.0f);
    EXPECT_EQ(view.x, -100) << "the quarter of 800 pixels lies at 100 again";
    EXPECT_EQ(view.x + view.width / 4, 100);
}

TEST(TimeRulerView, ScrollingNeverShowsSpaceBeyondEitherEnd)
{
    TimeRulerView view = View();
    view.ZoomBy(2.0f);
    view.ScrollBy(50);
    EXPECT_EQ(view.x, 0);
    // The lowest x is 400 - 800 = -400, where the content's end meets the window's right edge.
    view.ScrollBy(-1000);
    EXPECT_EQ(view.x, -400);
    view.ScrollBy(30);
    EXPECT_EQ(view.x, -370);
}

TEST(TimeRulerView, FollowsAWindowChosenElsewhere)
{
    TimeRulerView view = View();
    view.Follow(0.5, 0.25);
    EXPECT_FLOAT_EQ(view.zoom, 2.0f);
    EXPECT_EQ(view.x, -200);
    EXPECT_DOUBLE_EQ(view.VisibleFraction(), 0.5);
    EXPECT_DOUBLE_EQ(view.OffsetFraction(), 0.25);
    // 800 * 0.9 = 720 would leave only 80 pixels of content in the window, so x stops at -400.
    view.Follow(0.5, 0.9);
    EXPECT_EQ(view.x, -400) << "an offset beyond the end stops at it";
}

TEST(TimeRulerView, AResizedParentKeepsTheZoomAndRescalesTheAnchor)
{
    TimeRulerView view = View();
    view.AnchorAt(100);
    view.ZoomBy(2.0f);
    // The anchor moves to 100 * 200 / 400 = 50 and x to -(400 * 0.25 - 50) = -50, within -200 ..
    // 0.
    view.Rebase(200);
    EXPECT_FLOAT_EQ(view.zoom, 2.0f);
    EXPECT_EQ(view.width, 400);
    EXPECT_EQ(view.anchorX, 50);
    ExpectInside(view, "after the resize");
}

TEST(TimeRulerView, EdgeScrollBringsAPositionNearAnEdgeBackInside)
{
    TimeRulerView view = View();
    view.ZoomBy(4.0f);  // 1600 pixels in a 400 pixel window
    view.x = -600;
    // Positions are in the ruler, so with x = -600 the position 610 shows at 10 and needs 10 more
    // to reach the margin of 20. Position 0 would need 620, but x may rise by 600 at most;
    // position 1600 is limited to -600 in the same way.
    const struct {
        const char* what;
        int position;
        int step;
    } cases[] = {
        {"near the left edge", 610, 10},
        {"near the right edge", 990, -10},
        {"in the middle", 800, 0},
        {"no further than the content's start", 0, 600},
        {"no further than the content's end", 1600, -600},
    };
    for (const auto& c : cases)
        EXPECT_EQ(view.EdgeScrollStep(c.position, 20), c.step) << c.what;
}

TEST(DragTimeRuler, AVerticalMoveWithinTheDeadZoneChangesNothing)
{
    TimeRulerView view = View();
    TimeRulerDrag drag{100, 10, false};
    DragTimeRuler(view, drag, 100, 19, 20);  // 9 pixels, under half the band
    EXPECT_FLOAT_EQ(view.zoom, 1.0f);
    EXPECT_FALSE(drag.started);
    EXPECT_EQ(drag.lastY, 10);

    // Measured from the unchanged lastY of 10, this is 11 pixels and no longer under 10.
    DragTimeRuler(view, drag, 100, 21, 20);  // leaves the dead zone: no zoom yet
    EXPECT_FLOAT_EQ(view.zoom, 1.0f);
    EXPECT_TRUE(drag.started);
    DragTimeRuler(view, drag, 100, 71, 20);  // 50 pixels down
    EXPECT_FLOAT_EQ(view.zoom, 1.5f);
}

TEST(DragTimeRuler, ASidewaysMoveScrolls)
{
    TimeRulerView view = View();
    view.ZoomBy(2.0f);
    TimeRulerDrag drag{100, 10, false};
    // 30 pixels sideways outweigh 2 down, so the step scrolls, and it needs no dead zone.
    DragTimeRuler(view, drag, 70, 12, 20);
    EXPECT_EQ(view.x, -30);
    EXPECT_TRUE(drag.started);
}

TEST(MaxZoomForInterval, OneIntervalFillsTheRuler)
{
    EXPECT_EQ(MaxZoomForInterval(10.0, 0.5), 20);
    EXPECT_EQ(MaxZoomForInterval(0.2, 0.5), 1);
    EXPECT_EQ(MaxZoomForInterval(1.0e12, 1.0e-3), 2147483647);
}

TEST(ParseZoomLevels, CommaSeparatedNumbersOnly)
{
    // Blanks may follow a comma, but a comma at the end has no number after it and fails the whole
    // text.
    const struct {
        const char* text;
        std::optional<std::vector<float>> levels;
    } cases[] = {
        {"0.5,2,4", std::vector<float>{0.5f, 2.0f, 4.0f}},
        {"0.5, 2, 4", std::vector<float>{0.5f, 2.0f, 4.0f}},
        {"7", std::vector<float>{7.0f}},
        {"0.5;2;4", std::nullopt},
        {"0.5, 2,", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseZoomLevels(c.text), c.levels) << c.text;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
