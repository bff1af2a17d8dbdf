/*
 * Checks the distortion and reverb geometry against small worked cases, calling the functions
 * directly without a component. Besides ordinary values the cases cover both ends of each input
 * and what lies beyond them.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/ScreenShapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Velmara::JuceVelmaraLib::ScreenShapes {
namespace {

TEST(DistortionDrive, FollowsItsTableAndHoldsItsEnds)
{
    const std::pair<float, float> cases[] = {{0.0f, 1.0f},
                                             {1.0f, 6.0f},
                                             {0.55f, 2.8f},
                                             {-0.01f, 1.0f},
                                             {1.01f, 6.0f},
                                             {0.9f, 5.45f},
                                             {std::numeric_limits<float>::quiet_NaN(), 1.0f}};
    for (const auto& [value, drive] : cases)
        EXPECT_NEAR(DistortionDrive(value), drive, 1e-5f) << value;
}

TEST(DistortionCurve, RisesFromTheBottomLeftToJustBelowTheTopRight)
{
    const float t = 3.0f;
    const std::vector<float> ys = DistortionCurve(200, 100, t, 6.0f);
    ASSERT_EQ(ys.size(), 200u);
    EXPECT_NEAR(ys.front(), 100.0f, 0.01f);
    EXPECT_NEAR(ys.back(), t, 0.1f);
    // Column 100 of 200 has input 0, where tanh is 0, so y is 97 / 2 + 3 = 51.5.
    EXPECT_NEAR(ys[100], (100.0f - t) * 0.5f + t, 0.01f);
    EXPECT_TRUE(DistortionCurve(0, 100, t, 6.0f).empty());
}

TEST(ReverbRoom, AFullSizeRoomFillsTheWidgetAndItsBackMeetsTheRightEdge)
{
    const Room room = ReverbRoom(200, 100, 1.0f);
    EXPECT_EQ(room.front.x, 0);
    EXPECT_EQ(room.back.y, 0);
    EXPECT_EQ(room.front.y + room.front.height, 100);
    // Positions and sizes are truncated to whole pixels separately, so a pixel of difference is
    // accepted.
    EXPECT_NEAR(room.back.x + room.back.width, 200, 1);
    EXPECT_EQ(room.edges[0][0], room.front.x);
    EXPECT_EQ(room.edges[0][2], room.back.x);
    const Room small = ReverbRoom(200, 100, -1.0f);
    EXPECT_EQ(small.front.width, 0);
}

TEST(ReverbRoom, TheFillIsHalfTheAmount)
{
    // An amount of 1 gives 127.5, which rounds away from zero to 128; from 2 upwards the alpha
    // stays at 255.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {1.0f, 128}, {2.0f, 255}, {3.0f, 255}, {-1.0f, 0}};
    for (const auto& [amount, alpha] : cases)
        EXPECT_EQ(ReverbFillAlpha(amount), alpha) << amount;
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::ScreenShapes
