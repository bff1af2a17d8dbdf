#include "jucevelmaralib/src/UIBuilder/CurveInterpolation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

struct CurveCase {
    float x1, y1, x2, y2, x, curve, expected;
};

class InterpolateCurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(InterpolateCurveTest, GivesTheValueOfTheBentSegment)
{
    const CurveCase& c = GetParam();
    EXPECT_NEAR(InterpolateCurve(c.x1, c.y1, c.x2, c.y2, c.x, c.curve), c.expected, 1e-3f);
}

const float kRiseAtHalf = static_cast<float>(std::expm1(-1.5) / std::expm1(-3.0));

INSTANTIATE_TEST_SUITE_P(
    Cases, InterpolateCurveTest,
    ::testing::Values(
        // A degenerate segment gives the mean for every x and curve.
        CurveCase{5, 2, 5, 4, 0, 0, 3}, CurveCase{5, 2, 5, 4, 9, -3, 3}, CurveCase{5, 2, 5, 4, 5, 7, 3},
        // Straight lines extrapolate; bent ones clamp.
        CurveCase{0, 0, 1, 1, 2, 0, 2}, CurveCase{0, 0, 1, 1, 2, -3, 1}, CurveCase{0, 0, 1, 1, -1, 3, 0},
        // The flat limits are inclusive and hold at both ends.
        CurveCase{0, 0, 1, 1, 1, 1000, 0}, CurveCase{0, 0, 1, 1, 0, -1000, 1},
        CurveCase{0, 0, 1, 1, 0.3f, 5000, 0},
        // Exponential shapes and their mirror image.
        CurveCase{0, 0, 1, 1, 0.5f, -3, kRiseAtHalf}, CurveCase{0, 0, 1, 1, 0.5f, 3, 1 - kRiseAtHalf},
        CurveCase{0, 0, 1, 1, 0, -3, 0}, CurveCase{0, 0, 1, 1, 1, -3, 1},
        // A falling segment stays between its values.
        CurveCase{0, 1, 1, 0, 0.5f, -3, 1 - kRiseAtHalf}, CurveCase{0, 1, 1, 0, 3, 3, 0}));

TEST(InterpolateCurve, ValuesStayWithinAFallingSegment)
{
    for (float curve : {-50.0f, -3.0f, 3.0f, 50.0f})
        for (float x = 0.0f; x <= 1.0f; x += 0.125f) {
            const float value = InterpolateCurve(0, 4, 1, 2, x, curve);
            EXPECT_GE(value, 2.0f);
            EXPECT_LE(value, 4.0f);
        }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
