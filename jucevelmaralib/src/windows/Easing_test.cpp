/*
 * Checks the easing curves through the two public functions: how names map to indices, the values
 * at both ends and at selected points, and the symmetry between in and out curves. Comparisons
 * allow small rounding margins, except where a curve returns its ends exactly.
 */
#include "jucevelmaralib/src/windows/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(Easing, NamesAreExactAndUnknownNamesAreLinear)
{
    // A different case, an empty text and a trailing blank all give 0, the same as the real name
    // "Linear".
    const struct {
        std::string name;
        EasingType type;
    } cases[] = {{"Linear", 0},
                 {"InQuad", 1},
                 {"OutCubic", 5},
                 {"SineEaseIn", 13},
                 {"ExponentialEaseIn", 19},
                 {"BounceEaseInOut", 30},
                 {"outcubic", 0},
                 {"", 0},
                 {"OutCubic ", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ParseEasingType(c.name), c.type) << c.name;
}

TEST(Easing, EveryCurveRunsFromZeroToOne)
{
    for (EasingType type = 0; type <= 30; ++type) {
        EXPECT_NEAR(ApplyEasing(type, 0.0f), 0.0f, 1e-6f) << type;
        EXPECT_NEAR(ApplyEasing(type, 1.0f), 1.0f, 1e-6f) << type;
    }
}

TEST(Easing, KnownValues)
{
    // The bounce cases sit on the limits between two parabolas. Both pieces give 1 there, so
    // rounding 4/11 to either side does not matter. For the unclamped case, 2 squared is 4.
    const struct {
        const char* what;
        EasingType type;
        float p;
        float value;
    } cases[] = {
        {"bounce out at one half", 29, 0.5f, 0.71875f},
        {"past the last curve", 31, 0.3f, 0.3f},
        {"negative type", -1, 0.3f, 0.3f},
        {"no clamping", 1, 2.0f, 4.0f},
        {"bounce out touches 1 at 4/11", 29, 4.0f / 11.0f, 1.0f},
        {"bounce out touches 1 at 8/11", 29, 8.0f / 11.0f, 1.0f},
        {"bounce out touches 1 at 9/10", 29, 0.9f, 1.0f},
        {"in-out cubic at one half", 6, 0.5f, 0.5f},
        {"in-out bounce at one half", 30, 0.5f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(ApplyEasing(c.type, c.p), c.value, 2e-6f) << c.what;
}

TEST(Easing, ExponentialEndsAreExact)
{
    // Compared without a margin: the bare power would give about 0.001 at 0 and 0.999 at 1.
    EXPECT_EQ(ApplyEasing(ParseEasingType("ExponentialEaseIn"), 0.0f), 0.0f);
    EXPECT_EQ(ApplyEasing(ParseEasingType("ExponentialEaseOut"), 1.0f), 1.0f);
    EXPECT_EQ(ApplyEasing(ParseEasingType("ExponentialEaseInOut"), 0.0f), 0.0f);
    EXPECT_EQ(ApplyEasing(ParseEasingType("ExponentialEaseInOut"), 1.0f), 1.0f);
}

TEST(Easing, BackCurvesOvershootSlightly)
{
    EXPECT_NEAR(ApplyEasing(ParseEasingType("BackEaseIn"), 0.27f), -0.014f, 1e-3f);
    // The mirror of the line above: 1 - 0.27 = 0.73, and a dip of 0.014 below 0 becomes the same
    // rise above 1.
    EXPECT_NEAR(ApplyEasing(ParseEasingType("BackEaseOut"), 0.73f), 1.014f, 1e-3f);
}

// Steep curves amplify the rounding of 1 - p: the square root near 0, the elastic sine of a
// 20-radian argument and the bounce's slope of about 3 get a wider margin.
TEST(Easing, EachOutCurveMirrorsItsInCurve)
{
    const struct {
        const char* in;
        const char* out;
        // The margin as a power of two: -22 is about 2.4e-7, -20 about 9.5e-7 and -18 about
        // 3.8e-6.
        int exponent;
    } cases[] = {{"InQuad", "OutQuad", -22},
                 {"InCubic", "OutCubic", -22},
                 {"InQuart", "OutQuart", -22},
                 {"InQuint", "OutQuint", -22},
                 {"SineEaseIn", "SineEaseOut", -22},
                 {"ExponentialEaseIn", "ExponentialEaseOut", -22},
                 {"BackEaseIn", "BackEaseOut", -22},
                 {"CircularEaseIn", "CircularEaseOut", -20},
                 {"BounceEaseIn", "BounceEaseOut", -20},
                 {"ElasticEaseIn", "ElasticEaseOut", -18}};
    for (const auto& c : cases) {
        const EasingType in = ParseEasingType(c.in);
        const EasingType out = ParseEasingType(c.out);
        // A misspelt name would parse as the linear curve, which mirrors itself, so the loop below
        // would pass without testing the intended curve.
        ASSERT_NE(in, 0) << c.in;
        for (int i = 0; i <= 1000; ++i) {
            const float p = static_cast<float>(i) / 1000.0f;
            // For the quadratic pair at p = 0.3, the out curve gives 1.7 * 0.3 = 0.51 and the
            // mirrored in curve 1 - 0.7 * 0.7 = 0.51.
            ASSERT_NEAR(ApplyEasing(out, p), 1.0f - ApplyEasing(in, 1.0f - p), std::ldexp(1.0f, c.exponent))
                << c.out << " at " << p;
        }
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
