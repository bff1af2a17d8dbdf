/*
 * Pins down the geometry helpers behind the small point editors with plain numbers, so no
 * component, window or model is needed. Tables of cases feed the free functions, and small structs
 * with fixed sizes feed the view, envelope and ribbon conversions. Mappings that have an inverse
 * are also run backwards, with a tolerance for float rounding. The ribbon cases concentrate on the
 * ends of the strip, where snapping and clamping meet.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/PointEditing.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(NearestHandle, PicksTheNearestWithinReachAndTheEarlierOnATie)
{
    // The point (0.5, 0) is 0.25 in squared distance from all three handles, which makes it the
    // tie case that index 0 must win.
    const std::vector<HandlePosition> handles{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.5f}};
    struct Case {
        HandlePosition point;
        // A squared distance, like the function's last argument: the point (0.2, 0) is 0.2 from
        // the first handle, so 0.04 fits in 0.045, while a plain distance would not.
        float reach;
        int picked;
    };
    for (const Case& c :
         {Case{{0.9f, 0.1f}, 0.1f, 1}, Case{{0.5f, 0.0f}, 1.0f, 0}, Case{{0.5f, 0.4f}, 0.01f, 2},
          Case{{0.5f, 0.2f}, 0.01f, -1}, Case{{0.2f, 0.0f}, 0.045f, 0}}) {
        SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
        EXPECT_EQ(NearestHandle(handles, c.point, c.reach), c.picked);
    }
    EXPECT_EQ(NearestHandle({}, {0.0f, 0.0f}, 1.0f), -1);
}

TEST(DraggedValue, FollowsThePointerOverThePrecisionWithinTheUnitRange)
{
    struct Case {
        float start;
        float travel;
        int precision;
        float value;
    };
    // With precision -5 a travel of 0.25 gives 0.5 + 0.25 / 5 = 0.55. A travel of 0.8 at -1 would
    // give 1.3 and is cut to 1. Positive precisions reverse the direction: 0.5 - 0.2 / 2 = 0.4.
    for (const Case& c :
         {Case{0.5f, 0.2f, -1, 0.7f}, Case{0.5f, 0.25f, -5, 0.55f}, Case{0.5f, 0.8f, -1, 1.0f},
          Case{0.5f, -0.8f, -1, 0.0f}, Case{0.5f, 0.2f, 0, 0.7f}, Case{0.5f, 0.2f, 2, 0.4f}}) {
        SCOPED_TRACE(std::to_string(c.travel) + " / " + std::to_string(c.precision));
        EXPECT_FLOAT_EQ(DraggedValue(c.start, c.travel, c.precision), c.value);
    }
}

TEST(ViewWindow, PutsTheWindowsEdgesOnTheFirstAndLastPixels)
{
    // The bottom edge is 1.03 - 1.06 = -0.03 and the right edge -0.05 + 4.29 = 4.24.
    const ViewWindow upwards{-0.05f, 4.29f, 1.03f, 1.06f, true};
    EXPECT_EQ(upwards.ToPixel({-0.05f, 1.03f}, 430, 107), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(upwards.ToPixel({4.24f, -0.03f}, 430, 107), (std::array<int, 2>{429, 106}));
    // Pointer positions divide by the full height, so 107 is the bottom edge here although the
    // last pixel drawn is 106.
    const HandlePosition back = upwards.FromPointer(0.0f, 107.0f, 430, 107);
    EXPECT_NEAR(back.x, -0.05f, 1e-6f);
    EXPECT_NEAR(back.y, -0.03f, 1e-6f);
    const ViewWindow downwards{-0.08f, 1.16f, -0.08f, 1.16f, false};
    EXPECT_EQ(downwards.ToPixel({1.08f, 1.08f}, 117, 117), (std::array<int, 2>{116, 116}));
    EXPECT_NEAR(downwards.FromPointer(0.0f, 117.0f, 117, 117).y, 1.08f, 1e-6f);
}

TEST(EnvelopeShape, ChainsTheSegmentsWithThePlateauBeforeTheLastOne)
{
    EnvelopeShape shape;
    shape.lengths = {0.1f, 0.2f, 0.3f, 0.4f};
    shape.levels = {0.0f, 1.0f, 0.5f, 0.25f, 0.75f};
    const std::array<HandlePosition, 5> points = shape.Points();
    // The last point adds the plateau to its own length: 0.6 + 0.2 + 0.4 = 1.2.
    const float xs[] = {0.0f, 0.1f, 0.3f, 0.6f, 1.2f};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_FLOAT_EQ(points[k].x, xs[k]) << k;
        EXPECT_FLOAT_EQ(points[k].y, shape.levels[k]) << k;
    }
    // Full lengths give 1 + 1 + 1 + 0.2 + 1 = 4.2, which must stay left of the view's right edge
    // at 4.24 or the last handle could not be seen or grabbed.
    shape.lengths = {1.0f, 1.0f, 1.0f, 1.0f};
    EXPECT_FLOAT_EQ(shape.Points()[4].x, 4.2f);
    EXPECT_LT(shape.Points()[4].x, -0.05f + 4.29f) << "the widest envelope stays in view";
}

TEST(Diamond, TurnsTheSquaresCornersToTheDiamondsAndBack)
{
    struct Case {
        HandlePosition model;
        HandlePosition view;
    };
    const float half = 0.5f;
    const float low = 0.5f - 0.5f;
    // The view's y grows downwards: model (1, 0) goes to the top at y 0 and (0, 1) to the bottom
    // at y 1. The centre maps to itself.
    for (const Case& c :
         {Case{{0.0f, 0.0f}, {low, half}}, Case{{1.0f, 0.0f}, {half, low}}, Case{{1.0f, 1.0f}, {1.0f, half}},
          Case{{0.0f, 1.0f}, {half, 1.0f}}, Case{{0.5f, 0.5f}, {half, half}}}) {
        SCOPED_TRACE(std::to_string(c.model.x) + ", " + std::to_string(c.model.y));
        const HandlePosition view = DiamondToView(c.model);
        EXPECT_NEAR(view.x, c.view.x, 1e-4f);
        EXPECT_NEAR(view.y, c.view.y, 1e-4f);
        const HandlePosition back = DiamondFromView(view);
        EXPECT_NEAR(back.x, c.model.x, 1e-4f);
        EXPECT_NEAR(back.y, c.model.y, 1e-4f);
    }
}

TEST(MixWeights, AddUpToOneAndGiveACornerItsFullWeight)
{
    for (const HandlePosition p :
         {HandlePosition{0.3f, 0.8f}, HandlePosition{0.0f, 0.0f}, HandlePosition{0.5f, 0.5f}}) {
        // For (0.3, 0.8) the weights are 0.14, 0.06, 0.24 and 0.56.
        const std::array<float, 4> weights = MixWeights(p);
        EXPECT_FLOAT_EQ(std::accumulate(weights.begin(), weights.end(), 0.0f), 1.0f);
    }
    // At a corner the products use just 0 and 1, so exact equality holds without a tolerance.
    EXPECT_EQ(MixWeights({1.0f, 0.0f}), (std::array<float, 4>{0.0f, 1.0f, 0.0f, 0.0f}));
    EXPECT_EQ(MixWeights({0.0f, 1.0f}), (std::array<float, 4>{0.0f, 0.0f, 0.0f, 1.0f}));
}

TEST(RibbonStrip, SnapsPressesNearTheEndsToTheEnds)
{
    const RibbonStrip strip{200, 20};
    struct Case {
        float x;
        int press;
    };
    // On 200 pixels 2 % is 4, so 4.0 still snaps to 0 and 196.0 already to 200. Between those
    // zones the position is rounded: 4.5 becomes 5 and 195.4 becomes 195.
    for (const Case& c : {Case{4.0f, 0}, Case{4.5f, 5}, Case{100.4f, 100}, Case{195.4f, 195},
                          Case{196.0f, 200}, Case{250.0f, 200}}) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(strip.SnapPress(c.x), c.press);
    }
}

TEST(RibbonStrip, ValuesRunFromHalfByTheTravelAndStayInTheUnitRange)
{
    const RibbonStrip strip{201, 20};
    EXPECT_FLOAT_EQ(strip.ValueAt(100.0f, 100), 0.5f);
    EXPECT_FLOAT_EQ(strip.ValueAt(400.0f, 0), 1.0f) << "the full width from the left end";
    // Reaching 0 from a press at 200 needs a divisor of at most 400, which is twice one less than
    // the width.
    EXPECT_FLOAT_EQ(strip.ValueAt(0.0f, 200), 0.0f);
    // The snapped press lies one pixel further out than that: 0.5 - 201 / 400 is -0.0025, so the
    // result has to be clamped.
    EXPECT_FLOAT_EQ(strip.ValueAt(-30.0f, 201), 0.0f)
        << "a press snapped to the right edge never goes below 0";
    EXPECT_FLOAT_EQ((RibbonStrip{1, 0}.ValueAt(0.0f, 0)), 0.5f);
    EXPECT_EQ(strip.ThumbAt(200.0f), 180) << "the thumb's right edge at the strip's";
    EXPECT_EQ(strip.ThumbAt(-5.0f), 0);
    EXPECT_EQ(strip.ThumbForValue(1.0f), 180);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
