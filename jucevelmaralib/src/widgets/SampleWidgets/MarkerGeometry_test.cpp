/*
 * Checks handle shapes, hit testing and the pixel mapping of a zoomed axis against values worked
 * out by hand. Scene builds its handles with BuildHandle, so the hit tests also depend on the
 * shapes the first test checks.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/MarkerGeometry.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// The corners are compared in order, so the same triangle listed from another corner fails.
void ExpectTriangle(const MarkerTriangle& actual, const MarkerTriangle& expected, const char* what)
{
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(actual[i].x, expected[i].x) << what << ", corner " << i;
        EXPECT_FLOAT_EQ(actual[i].y, expected[i].y) << what << ", corner " << i;
    }
}

TEST(BuildHandle, FlagsAtTheTopForTheSampleAndAtTheBottomForTheLoop)
{
    // Height 100 and ratio 0.2: handles of 20 pixels.
    const struct {
        const char* what;
        MarkerKind kind;
        bool full;
        MarkerTriangle handle;
    } cases[] = {
        {"start, pointing right", MarkerKind::sampleStart, false, {{{50, 20}, {70, 10}, {50, 0}}}},
        {"end, pointing left", MarkerKind::sampleEnd, false, {{{50, 20}, {30, 10}, {50, 0}}}},
        {"loop start, half", MarkerKind::loopStart, false, {{{50, 80}, {50, 100}, {70, 100}}}},
        {"loop start, full", MarkerKind::loopStart, true, {{{50, 80}, {50, 100}, {70, 90}}}},
        {"loop end, half", MarkerKind::loopEnd, false, {{{50, 80}, {50, 100}, {30, 100}}}},
    };
    for (const auto& c : cases)
        ExpectTriangle(BuildHandle(c.kind, 50.0f, 100.0f, 0.2f, c.full), c.handle, c.what);
}

// Markers are given in pixels, on an overlay 100 high with a ratio of 0.1. Handles are therefore
// 10 pixels in size, lines are grabbed from less than 10 pixels away, and the lower half begins
// below y 50.
MarkerHitScene Scene(float start, float end, float loopStart, float loopEnd, bool loopShown = true)
{
    MarkerHitScene scene;
    scene.height = 100.0f;
    scene.ratio = 0.1f;
    scene.x = {start, end, loopStart, loopEnd};
    for (std::size_t k = 0; k < kMarkerCount; ++k)
        scene.handles[k] = BuildHandle(static_cast<MarkerKind>(k), scene.x[k], 100.0f, 0.1f, false);
    scene.loopShown = loopShown;
    return scene;
}

// Walks through the stages of the hit test: handle, line, and the swap for coinciding markers.
TEST(HitTestMarker, FindsTheMarkerThatCanBeGrabbed)
{
    // The hidden loop's point is 3 pixels from the loop start but 43 from the start, so nothing is
    // found. Markers at 0 and 1 yield the end, while the same spacing at 50 and 51 keeps the
    // start, since the swap needs a start at pixel 0.
    const struct {
        const char* what;
        MarkerHitScene scene;
        MarkerPoint point;
        MarkerKind found;
    } cases[] = {
        {"on the start's handle", Scene(20, 180, 60, 120), {25, 5}, MarkerKind::sampleStart},
        {"beside the end's line in the upper half",
         Scene(20, 180, 60, 120),
         {175, 40},
         MarkerKind::sampleEnd},
        {"beside the loop end in the lower half", Scene(20, 180, 60, 120), {125, 60}, MarkerKind::loopEnd},
        {"a hidden loop leaves the lower half to the sample markers",
         Scene(20, 180, 60, 120, false),
         {63, 60},
         MarkerKind::none},
        {"too far from every line", Scene(20, 180, 60, 120), {100, 40}, MarkerKind::none},
        {"start and end together at the left edge: the end",
         Scene(0, 1, 60, 120),
         {2, 40},
         MarkerKind::sampleEnd},
        {"start and end together elsewhere: the start",
         Scene(50, 51, 60, 120),
         {48, 40},
         MarkerKind::sampleStart},
        {"a loop on the start with no width: the loop end",
         Scene(20, 180, 21, 22),
         {19, 60},
         MarkerKind::loopEnd},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HitTestMarker(c.scene, c.point), c.found) << c.what;
}

// The view shows 0.25 to 0.75 of the sample across 200 pixels after a margin of 10.
TEST(MarkerAxis, PixelsAndPositionsOfAZoomedView)
{
    const MarkerAxis axis{.margin = 10.0f, .width = 200.0f, .viewStart = 0.25f, .viewRange = 0.5f};
    EXPECT_FLOAT_EQ(axis.PixelX(0.25f), 10.0f);
    // Half of the view: 0.25 / 0.5 * 200 + 10.
    EXPECT_FLOAT_EQ(axis.PixelX(0.5f), 110.0f);
    // The right edge, 200 pixels after the margin, maps back to the end of the view.
    EXPECT_FLOAT_EQ(axis.PositionAt(210.0f), 0.75f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
