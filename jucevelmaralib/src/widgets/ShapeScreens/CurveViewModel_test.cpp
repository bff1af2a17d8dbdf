/*
 * Checks the geometry of the curve view on small inputs whose results can be worked out by hand:
 * quantization, the y mapping, the trails of moving rows and the ages behind a tracked position.
 * Most tests call the free functions directly and compare points. The tracking tests drive a
 * TrackingAges object through a sequence of updates, so their expected ages depend on the number
 * and order of the calls.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveViewModel.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::CurveView {
namespace {

TEST(CurveQuantization, IndexOneShowsRunsOfThreeEqualPoints)
{
    EXPECT_EQ(QuantizationDivisor(1), 16);
    EXPECT_EQ(QuantizationDivisor(0), 0);
    EXPECT_EQ(QuantizationDivisor(8), 0);
    const float step = QuantizationStep(QuantizationDivisor(1));
    EXPECT_FLOAT_EQ(step, 3.0f);
    const std::vector<float> curve{1.0f, 0.5f, 0.0f, -1.0f, -0.5f, 0.2f, 0.3f};
    const Polyline points = CurvePoints(curve, step, 100.0f);
    // The polyline has one point more than the curve, at its front, so curve index i is found at
    // points[i + 1].
    ASSERT_EQ(points.size(), curve.size() + 1);
    // With a step of 3, indices 0 to 2 show curve[0] = 1 (y 0), 3 to 5 show curve[3] = -1 (y 100)
    // and 6 shows its own 0.3: (1 - 0.3) / 2 * 100 = 35.
    const float expected[] = {0.0f, 0.0f, 0.0f, 100.0f, 100.0f, 100.0f, 35.0f};
    for (std::size_t i = 0; i < curve.size(); ++i) {
        EXPECT_FLOAT_EQ(points[i + 1].x, static_cast<float>(i));
        EXPECT_FLOAT_EQ(points[i + 1].y, expected[i]) << i;
    }
    // Divisor 12 gives a step of 48 / 12 = 4, which snaps 13 down to 12; divisor 6 gives a step of
    // 8, which snaps it to 8.
    EXPECT_EQ(Quantize(13, QuantizationStep(12)), 12);
    EXPECT_EQ(Quantize(13, QuantizationStep(6)), 8);
}

TEST(CurveY, TopForOneBottomForMinusOneAndClampedBeyond)
{
    const std::pair<float, float> cases[] = {
        {1.0f, 0.0f}, {-1.0f, 80.0f}, {0.0f, 40.0f}, {2.0f, 0.0f}, {-3.0f, 80.0f}};
    for (const auto& [value, y] : cases)
        EXPECT_FLOAT_EQ(CurveY(value, 80.0f), y) << value;
}

// 32 rows of 3 steps, all inactive but the given ones.
std::vector<float> Rows(const std::vector<std::pair<int, std::array<float, 3>>>& active)
{
    std::vector<float> rows(32 * 3, 0.0f);
    for (const auto& [row, steps] : active)
        for (int j = 0; j < 3; ++j)
            rows[static_cast<std::size_t>(row * 3 + j)] = steps[static_cast<std::size_t>(j)];
    return rows;
}

TEST(CurveRemanence, ARowTrailsBackOverThePointsItPassed)
{
    const std::vector<float> curve(10, 0.0f);
    const Remanence remanence =
        BuildRemanence(Rows({{4, {6.0f, 3.0f, 8.0f}}, {5, {-1.0f, 2.0f, 3.0f}}}), 3, curve, 1.0f, 100.0f);
    // Row 5 has -1 at step 0 and the rows not listed have 0, so row 4 alone is active and gives
    // the one dot.
    ASSERT_EQ(remanence.dots.size(), 1u);
    EXPECT_FLOAT_EQ(remanence.dots[0].x, 6.0f);
    ASSERT_EQ(remanence.trails.size(), 3u);
    EXPECT_TRUE(remanence.trails[0].empty());
    ASSERT_EQ(remanence.trails[1].size(), 1u);
    const Polyline& back = remanence.trails[1][0];
    ASSERT_EQ(back.size(), 5u);
    EXPECT_FLOAT_EQ(back.front().x, 6.0f);
    EXPECT_FLOAT_EQ(back.back().x, 3.0f);
    ASSERT_EQ(remanence.trails[2].size(), 1u);
    EXPECT_EQ(remanence.trails[2][0].size(), 1u) << "a rise starts a new sub-path without a line";
    EXPECT_FLOAT_EQ(remanence.trails[2][0][0].x, 8.0f);
}

TEST(CurveRemanence, PositionsBeyondTheCurveAreClampedToIt)
{
    const std::vector<float> curve(4, 0.5f);
    const Remanence remanence = BuildRemanence(Rows({{0, {400.0f, -7.0f, 2.0f}}}), 3, curve, 1.0f, 100.0f);
    ASSERT_EQ(remanence.dots.size(), 1u);
    EXPECT_FLOAT_EQ(remanence.dots[0].x, 3.0f);
    for (const auto& trail : remanence.trails)
        for (const Polyline& line : trail)
            for (const Point& point : line) {
                EXPECT_GE(point.x, 0.0f);
                EXPECT_LE(point.x, 3.0f);
            }
    EXPECT_TRUE(BuildRemanence(std::vector<float>(10), 3, curve, 1.0f, 100.0f).trails.empty());
}

TEST(CurveTracking, AgesStopAtOneHundredWhereTheLineIsTransparent)
{
    TrackingAges tracking;
    tracking.Resize(5);
    for (int update = 0; update < 150; ++update)
        tracking.Update(100.0f - 1.0f);
    EXPECT_EQ(tracking.Direction(), 1);
    EXPECT_EQ(tracking.Index(), 0);
    EXPECT_EQ(tracking.Ages()[0], 0);
    // Point 4 is not passed again while the position rests at 0; 150 updates would take it to 150
    // without the cap.
    EXPECT_EQ(tracking.Ages()[4], TrackingAges::kOldest);
    EXPECT_EQ(AgeAlpha(TrackingAges::kOldest), 0);
    EXPECT_EQ(AgeAlpha(0), 255);
    EXPECT_EQ(AgeAlpha(50), 128);
}

TEST(CurveTracking, MovingForwardsPastTheEndWrapsAndAStillValueKeepsTheLineYoung)
{
    TrackingAges tracking;
    tracking.Resize(9);
    tracking.Update(100.0f + 0.5f);  // forwards to point 6
    for (int update = 0; update < 5; ++update)
        tracking.Update(100.0f + 0.5f);
    tracking.Update(100.0f - 0.5f);  // forwards again, wrapping to point 2
    EXPECT_EQ(tracking.Index(), 2);
    // The first update made points 3 to 5 young and the six after it aged them to 6. The last one
    // went 6, 7, 8, 0, 1, 2, which made those points young again.
    const std::vector<int> expected{0, 0, 0, 6, 6, 6, 0, 0, 0};
    EXPECT_EQ(tracking.Ages(), expected);
    tracking.Update(0.0f);
    EXPECT_EQ(tracking.Direction(), 0);
    EXPECT_EQ(tracking.Ages(), std::vector<int>(9, 0));
    EXPECT_TRUE(TrackingStops(tracking.Ages(), 0).empty());
}

TEST(CurveTracking, StopsMarkWhereTheAgeProfileTurns)
{
    const std::vector<int> ages{50, 0, 10, 20, 30};
    const auto stops = TrackingStops(ages, 1);
    ASSERT_FALSE(stops.empty());
    EXPECT_FLOAT_EQ(stops[0].first, 0.0f);
    EXPECT_EQ(stops[0].second, AgeAlpha(50));
    // A stop lies at index / count, so the last of five points is at 0.8, not at 1.
    EXPECT_FLOAT_EQ(stops.back().first, 4.0f / 5.0f);
    EXPECT_EQ(stops.back().second, AgeAlpha(30));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::CurveView
