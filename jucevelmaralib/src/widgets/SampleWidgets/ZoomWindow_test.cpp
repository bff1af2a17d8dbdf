/*
 * Checks scrolling, zooming and the minimum zoom with plain numbers, no component needed. The
 * scroll and zoom tests run tables of cases, each on its own copy of a starting window, and print
 * the case's text when a bound differs.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/ZoomWindow.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// The values fill ZoomWindow in the order of its fields, so a reordering there would silently mix
// them up here.
ZoomWindow Window(double start, double end, double anchor = 0.0, double minimumZoom = 1.0 / 512.0)
{
    return ZoomWindow{start, end, anchor, minimumZoom};
}

TEST(ZoomWindow, ScrollsWithinTheWhole)
{
    const struct {
        const char* what;
        ZoomWindow before;
        int dx;
        double start;
        double end;
    } cases[] = {
        {"at the start a drag to the right changes nothing", Window(0.0, 0.5), -50, 0.0, 0.5},
        {"a drag to the left moves along the whole", Window(0.0, 0.5), 50, 0.05, 0.55},
        {"stops at the end", Window(0.25, 0.75), 500, 0.5, 1.0},
        {"stops at the start", Window(0.25, 0.75), -500, 0.0, 0.5},
    };
    for (const auto& c : cases) {
        ZoomWindow window = c.before;
        // On a ruler of 500 pixels, dx = 50 is a tenth of the window; with a range of 0.5 that is
        // a shift of 0.05.
        window.Scroll(c.dx, 500);
        EXPECT_DOUBLE_EQ(window.start, c.start) << c.what;
        EXPECT_DOUBLE_EQ(window.end, c.end) << c.what;
    }
}

TEST(ZoomWindow, ZoomsAboutTheAnchor)
{
    const struct {
        const char* what;
        ZoomWindow before;
        int dy;
        double start;
        double end;
    } cases[] = {
        {"anchor at the left end keeps the start", Window(0.2, 0.6, 0.0), 100, 0.2, 0.4},
        {"anchor in the middle keeps the middle", Window(0.0, 1.0, 0.5), 100, 0.25, 0.75},
        {"zooming out stops at the whole", Window(0.25, 0.75, 0.5), -75, 0.0, 1.0},
        {"never narrower than the minimum zoom", Window(0.5, 0.5078125, 0.0, 1.0 / 256.0), 900, 0.5,
         0.5 + 1.0 / 256.0},
    };
    for (const auto& c : cases) {
        ZoomWindow window = c.before;
        // For dy = -75 the factor is 0.25, so 0.25 .. 0.75 about 0.5 would become -0.5 .. 1.5 and
        // is cut to 0 .. 1.
        EXPECT_TRUE(window.Zoom(c.dy)) << c.what;
        EXPECT_DOUBLE_EQ(window.start, c.start) << c.what;
        EXPECT_DOUBLE_EQ(window.end, c.end) << c.what;
    }
}

TEST(ZoomWindow, ADragOfAHundredPixelsUpIsIgnored)
{
    ZoomWindow window = Window(0.25, 0.75, 0.5);
    // The factor is exactly 0 here and -0.5 in the next call, which covers both the limit and the
    // values below it.
    EXPECT_FALSE(window.Zoom(-100));
    EXPECT_FALSE(window.Zoom(-150));
    EXPECT_DOUBLE_EQ(window.start, 0.25);
    EXPECT_DOUBLE_EQ(window.end, 0.75);
}

TEST(MinimumZoomForFactor, NoFactorMeansNoZoom)
{
    EXPECT_DOUBLE_EQ(MinimumZoomForFactor(512.0), 0.001953125);
    EXPECT_DOUBLE_EQ(MinimumZoomForFactor(0.0), 1.0);
    EXPECT_DOUBLE_EQ(MinimumZoomForFactor(-3.0), 1.0);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
