/*
 * Samples the painted overlay at chosen points instead of comparing lists of shapes. Overlay()
 * gives a base input of 200 x 100, a case changes one part of it, and ColourAt goes through the
 * scene in paint order so that a later shape hides an earlier one. It looks at four-cornered
 * shapes only, so triangular handles never affect a result.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/MarkerScene.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr std::uint32_t kStartColour = 0xFF102030u;
constexpr std::uint32_t kLoopColour = 0xFF405060u;

// At a width of 200 the sample markers stand at x 50 and 150 and the loop markers at 80 and 120.
MarkerSceneInput Overlay()
{
    MarkerSceneInput in;
    in.width = 200.0f;
    in.height = 100.0f;
    in.axis.width = 200.0f;
    in.positions = MarkerPositions{{0.25f, 0.75f, 0.4f, 0.6f}};
    in.colours.markers = {kStartColour, kStartColour, kLoopColour, kLoopColour};
    // Without the shade an uncovered point reads as 0, which the "draws nothing" cases rely on.
    in.fillOutside = false;
    return in;
}

// The colour of the shape that covers the point last (what shows there), 0 when none does.
std::uint32_t ColourAt(const std::vector<MarkerShape>& scene, float x, float y)
{
    std::uint32_t found = 0;
    for (const MarkerShape& shape : scene) {
        const auto [left, right] = std::minmax_element(shape.corners.begin(), shape.corners.end(),
                                                       [](auto a, auto b) { return a.x < b.x; });
        const auto [top, bottom] = std::minmax_element(shape.corners.begin(), shape.corners.end(),
                                                       [](auto a, auto b) { return a.y < b.y; });
        // The corner count is tested first, since a shape without corners has no leftmost point to
        // read. Left and top edges count as covered, right and bottom ones do not.
        if (shape.corners.size() == 4 && x >= left->x && x < right->x && y >= top->y && y < bottom->y)
            found = shape.argb;
    }
    return found;
}

TEST(BuildMarkerScene, WhatEachPartOfTheOverlayShows)
{
    // The lambdas capture nothing and so convert to plain function pointers. The halfway colour
    // rounds up: channel 0x10 is 16, and (16 + 255) / 2 = 135.5 becomes 136, or 0x88.
    const struct {
        const char* what;
        void (*change)(MarkerSceneInput&);
        float x;
        std::uint32_t colour;
    } cases[] = {
        {"the start's bar", [](MarkerSceneInput&) {}, 50.0f, kStartColour},
        {"an inactive loop marker at alpha 102", [](MarkerSceneInput&) {}, 80.0f,
         WithAlpha(kLoopColour, 102)},
        {"an active one opaque", [](MarkerSceneInput& in) { in.loopActive = true; }, 80.0f, kLoopColour},
        {"a hidden inactive loop draws nothing", [](MarkerSceneInput& in) { in.hideLoopWhenInactive = true; },
         80.0f, 0u},
        {"the hovered marker halfway to white without a hover colour",
         [](MarkerSceneInput& in) { in.hovered = MarkerKind::sampleStart; }, 50.0f, 0xFF889098u},
        {"the hovered marker in the hover colour",
         [](MarkerSceneInput& in) {
             in.hovered = MarkerKind::sampleStart;
             in.colours.hover = 0xFFFF0000u;
         },
         50.0f, 0xFFFF0000u},
        {"the shade outside the sample markers", [](MarkerSceneInput& in) { in.fillOutside = true; }, 20.0f,
         0x33D3D3D3u},
        {"the loop fill between the loop markers",
         [](MarkerSceneInput& in) { in.colours.loopFill = 0x80FFFF00u; }, 100.0f, 0x80FFFF00u},
        {"the playback line in the start's colour at alpha 204",
         [](MarkerSceneInput& in) { in.feedback = 0.1f; }, 20.0f, WithAlpha(kStartColour, 204)},
        {"no playback line at 1", [](MarkerSceneInput& in) { in.feedback = 1.0f; }, 199.5f, 0u},
        {"the tune line", [](MarkerSceneInput& in) { in.tuneShown = true; }, 100.0f, 0x66FFFFFFu},
    };
    // Each case starts from a new Overlay(), so no change carries over.
    for (const auto& c : cases) {
        MarkerSceneInput in = Overlay();
        c.change(in);
        EXPECT_EQ(ColourAt(BuildMarkerScene(in), c.x, 50.0f), c.colour) << c.what;
    }
}

TEST(BuildMarkerScene, TheBottomLineRunsBetweenTheSampleMarkers)
{
    MarkerSceneInput in = Overlay();
    in.bottomLine = true;
    const std::vector<MarkerShape> scene = BuildMarkerScene(in);
    // The line covers y 98 to 100. At x 100 no bar interferes, and 160 lies past the end marker at
    // 150.
    EXPECT_EQ(ColourAt(scene, 100.0f, 99.0f), kStartColour);
    EXPECT_EQ(ColourAt(scene, 100.0f, 97.0f), 0u) << "two pixels high";
    EXPECT_EQ(ColourAt(scene, 160.0f, 99.0f), 0u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
