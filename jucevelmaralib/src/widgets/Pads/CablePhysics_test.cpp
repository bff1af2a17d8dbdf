/*
 * Checks the cable simulation and its drawing helpers, CablePixel, CableMovedEnough and
 * CableStrokes, through their public calls alone. The fixture starts from a level cable, and tests
 * then change the shared physics values or call Run, where one step stands for 10 ms. Coordinates
 * are pixels with y growing downwards, so sagging raises y. Timed calls get their clock as an
 * argument in milliseconds, which keeps the tests free of real waiting, but the order of these
 * calls matters because the simulation remembers earlier times.
 */
#include "jucevelmaralib/src/widgets/Pads/CablePhysics.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr int kMiddle = CableSimulation::kPointCount / 2;

class CableSimulationTest : public ::testing::Test {
protected:
    CableSimulationTest() { cable.Reset(0, 100, 200, 100); }
    double MiddleY() const { return cable.GetPoints()[kMiddle].y; }
    double FastestSpeed() const
    {
        double fastest = 0;
        for (const CablePoint& p : cable.GetPoints())
            fastest = std::max(fastest, std::hypot(p.vx, p.vy));
        return fastest;
    }

    // Must stay declared before the cable, as members are initialised in declaration order. The
    // simulation sees later changes to these fields, which lets tests move the finger or alter
    // gravity after construction.
    CablePhysics physics;
    CableSimulation cable{physics};
};

TEST_F(CableSimulationTest, ALevelCableSagsUnderGravityAndSettlesWithItsEndsInPlace)
{
    cable.Run(100);
    // 100 steps of 10 ms make one second; 100 is the height at which the cable was laid.
    const double sagAfterOneSecond = MiddleY() - 100;
    EXPECT_GT(sagAfterOneSecond, 5) << "y grows downwards";
    cable.Run(5000);
    EXPECT_LT(FastestSpeed(), 0.5) << "settled";
    const double settled = MiddleY();
    cable.Run(100);
    EXPECT_NEAR(MiddleY(), settled, 0.05);
    // The cable may swing past its resting place in the first second, so the settled sag only has
    // to exceed half of the early one.
    EXPECT_GT(settled, 100 + sagAfterOneSecond * 0.5);
    EXPECT_EQ(cable.GetPoints().front().x, 0);
    EXPECT_EQ(cable.GetPoints().front().y, 100);
    EXPECT_EQ(cable.GetPoints().back().x, 200);
    EXPECT_EQ(cable.GetPoints().back().y, 100);
    EXPECT_NEAR(cable.GetPoints()[kMiddle - 1].y, cable.GetPoints()[kMiddle].y, 1.0) << "a smooth curve";
}

// The rows run in order against one simulation, each measured from the time of the row before. The
// last row shows that a clock going back becomes the new reference: 3'601'009 - 3'600'009 is 1000
// ms, giving 100 steps, while counting from 3'600'025 would give only 98.
TEST_F(CableSimulationTest, StepsAreDueOnePerTenMillisecondsFromOneToAHundred)
{
    const struct {
        std::int64_t nowMs;
        int steps;
        const char* what;
    } cases[] = {
        {3'600'000, 100, "the first tick, counted from 0: a long pause"},
        {3'600'025, 2, "a 25 ms tick"},
        {3'600'025, 1, "no time passed: still one"},
        {3'600'009, 1, "the clock went back"},
        {3'601'009, 100, "one second: capped"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cable.TakeDueSteps(c.nowMs), c.steps) << c.what;
}

TEST_F(CableSimulationTest, MovingTheEndDragsTheInnerPointsByTheirShareOfWholePixels)
{
    cable.MoveEnd(239.7, 139);
    const auto& points = cable.GetPoints();
    EXPECT_EQ(points.front().x, 0);
    // The end moves by 39.7, which drags the inner points by the whole 39 pixels. Point 13 of
    // 0..39 takes 13/39 of that, so x is 66.67 + 13 and y is 100 + 13; the end itself keeps its
    // exact 239.7.
    EXPECT_DOUBLE_EQ(points[13].x, 200.0 * 13 / 39 + 13 * 39.0 / 39);
    EXPECT_DOUBLE_EQ(points[13].y, 100 + 13 * 39.0 / 39);
    EXPECT_EQ(points.back().x, 239.7);
    EXPECT_EQ(points.back().y, 139);
}

TEST_F(CableSimulationTest, TheActiveFingerPushesNearbyPointsAwayAndNeverFades)
{
    CableSimulation untouched{physics};
    untouched.Reset(0, 100, 200, 100);
    physics.fingerX = cable.GetPoints()[kMiddle].x;
    physics.fingerY = 95;  // just above the cable
    cable.Run(10);
    // Both simulations read the same physics, so the finger is moved far off before the second one
    // runs and serves as the comparison.
    physics.fingerX = physics.fingerY = -40;
    untouched.Run(10);
    EXPECT_GT(MiddleY(), untouched.GetPoints()[kMiddle].y + 1);
    EXPECT_FALSE(cable.FadedAlpha(0.8f, 10'000));
}

TEST_F(CableSimulationTest, WithoutTheFingerALingeringPointerFadesTheCable)
{
    physics.fingerActive = false;
    const auto pointAt = [&](double x, double y) {
        physics.fingerX = x;
        physics.fingerY = y;
    };
    // This far call at 1000 also sets the time from which nearness is counted: 1300 is 300 ms
    // later and gives no new alpha, 1325 takes 0.1 off.
    pointAt(-500, -500);
    EXPECT_FLOAT_EQ(*cable.FadedAlpha(1.0f, 1000), 0.8f) << "far: rests at 80 %";
    pointAt(100, 110);
    EXPECT_FALSE(cable.FadedAlpha(0.8f, 1300)) << "near for 300 ms: not yet";
    EXPECT_FLOAT_EQ(*cable.FadedAlpha(0.8f, 1325), 0.7f);
    EXPECT_FLOAT_EQ(*cable.FadedAlpha(0.25f, 1350), 0.2f) << "20 % at the least";
    pointAt(10, 100);
    // The pointer is 10 px from the end at (0, 100), so alpha climbs back by 0.1 instead of
    // falling.
    EXPECT_FLOAT_EQ(*cable.FadedAlpha(0.2f, 2000), 0.3f) << "within 20 px of an end: not near";
    cable.suppressFade = true;
    pointAt(100, 110);
    EXPECT_FALSE(cable.FadedAlpha(0.3f, 5000)) << "the dragged cable never fades";
}

TEST_F(CableSimulationTest, ARunawaySimulationLaysTheCableBackOnItsEnds)
{
    physics.gravity = std::numeric_limits<double>::infinity();
    cable.Run(3);
    // Infinite gravity would spread non-finite numbers through positions and speeds; the points
    // must come back finite, on the line between the ends.
    for (const CablePoint& p : cable.GetPoints()) {
        ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.vx) && std::isfinite(p.vy));
        EXPECT_EQ(p.y, 100);
    }
    EXPECT_EQ(cable.GetPoints().back().x, 200);
}

TEST(CableSimulation, AWeightlessCableNeverMoves)
{
    CablePhysics physics;
    physics.mass = 0;
    CableSimulation cable{physics};
    cable.Reset(0, 0, 100, 0);
    cable.Run(50);
    EXPECT_EQ(cable.GetPoints()[kMiddle].y, 0);
    EXPECT_EQ(cable.GetPoints()[kMiddle].inverseMass, 0);
}

TEST(CableMovedEnough, SmallJitterDoesNotCountAsAMove)
{
    CablePhysics physics;
    CableSimulation cable{physics};
    // 390 px over 39 gaps puts the points exactly 10 px apart, so the drawn pixels match them
    // without rounding.
    cable.Reset(0, 0, 390, 0);
    std::vector<std::pair<int, int>> drawn;
    for (const CablePoint& p : cable.GetPoints())
        drawn.emplace_back(CablePixel(p.x), CablePixel(p.y));
    EXPECT_FALSE(CableMovedEnough(cable.GetPoints(), drawn));
    for (int i = 0; i < 10; ++i)
        drawn[static_cast<std::size_t>(i)].second = 1;  // ten points one pixel off: 10, not above
    EXPECT_FALSE(CableMovedEnough(cable.GetPoints(), drawn));
    // The ten earlier offsets remain, and this eleventh point takes the total over the limit.
    drawn[10].second = 4;
    EXPECT_TRUE(CableMovedEnough(cable.GetPoints(), drawn));
    EXPECT_TRUE(CableMovedEnough(cable.GetPoints(), {})) << "never drawn";
}

TEST(CablePixel, RoundsHalfUpAndStaysInRange)
{
    EXPECT_EQ(CablePixel(2.5), 3);
    // -0.7 + 0.5 is -0.2, which truncates to 0; rounding down would give -1.
    EXPECT_EQ(CablePixel(-0.7), 0) << "truncated after adding a half";
    // Converting a double outside the int range is undefined in C++, hence the limits, and 0 for
    // NaN.
    EXPECT_EQ(CablePixel(1e300), INT_MAX);
    EXPECT_EQ(CablePixel(-1e300), INT_MIN);
    EXPECT_EQ(CablePixel(std::nan("")), 0);
}

TEST(CableStrokes, ByThickness)
{
    const struct {
        int thickness;
        std::vector<int> rampIndices;
    } cases[] = {
        {5, {0, 170, 255}}, {6, {0, 128, 255}}, {3, {0, 255}}, {2, {0}}, {1, {0}}, {0, {}}, {-4, {}},
    };
    for (const auto& c : cases) {
        const std::vector<CableStroke> strokes = CableStrokes(c.thickness);
        std::vector<int> indices;
        for (const CableStroke& s : strokes) {
            indices.push_back(s.rampIndex);
            EXPECT_TRUE(std::isfinite(s.width));
        }
        EXPECT_EQ(indices, c.rampIndices) << "thickness " << c.thickness;
    }
    const std::vector<CableStroke> tube = CableStrokes(5);
    EXPECT_TRUE(tube[0].outline);
    EXPECT_FALSE(tube[1].outline);
    EXPECT_NEAR(tube[0].width, 3.3333f, 1e-3);
    EXPECT_NEAR(tube[2].width, 1.3333f, 1e-3);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
