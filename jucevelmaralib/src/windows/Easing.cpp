/*
 * Computes easing curves that map animation progress to a fraction of the way, with plain
 * functions that keep no state. ParseEasingType turns a name into its index in the name table, and
 * ApplyEasing passes that index to one of four functions, each covering a consecutive range of
 * indices. The table order, the range limits in ApplyEasing and the case labels must therefore
 * agree. An index that no case handles falls through to a default returning p unchanged, which is
 * also how curve 0 works.
 */
#include "jucevelmaralib/src/windows/Easing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// The position in this array is the curve's index, so inserting or reordering a name would shift
// the meaning of the case labels below.
constexpr std::array<std::string_view, 31> kNames = {"Linear",
                                                     "InQuad",
                                                     "OutQuad",
                                                     "InOutQuad",
                                                     "InCubic",
                                                     "OutCubic",
                                                     "InOutCubic",
                                                     "InQuart",
                                                     "OutQuart",
                                                     "InOutQuart",
                                                     "InQuint",
                                                     "OutQuint",
                                                     "InOutQuint",
                                                     "SineEaseIn",
                                                     "SineEaseOut",
                                                     "SineEaseInOut",
                                                     "CircularEaseIn",
                                                     "CircularEaseOut",
                                                     "CircularEaseInOut",
                                                     "ExponentialEaseIn",
                                                     "ExponentialEaseOut",
                                                     "ExponentialEaseInOut",
                                                     "ElasticEaseIn",
                                                     "ElasticEaseOut",
                                                     "ElasticEaseInOut",
                                                     "BackEaseIn",
                                                     "BackEaseOut",
                                                     "BackEaseInOut",
                                                     "BounceEaseIn",
                                                     "BounceEaseOut",
                                                     "BounceEaseInOut"};

constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kElastic = 20.420353f;  // 13 pi / 2

float Cube(float v)
{
    return v * v * v;
}
float Fifth(float v)
{
    return v * v * v * v * v;
}
float Exp2(float v)
{
    return std::pow(2.0f, v);
}

// The bounce: four parabolas meeting at 1; the thresholds compare in double.
float Bounce(float q)
{
    // The first three pieces reach 1 at their upper limit and the last one at q = 1. Between them
    // the value dips to 0.7 at q = 6/11, then less deeply each time. At q = 0.5 the second piece
    // gives 2.26875 - 4.95 + 3.4 = 0.71875.
    const double wide = q;
    if (wide < 4.0 / 11.0)
        return 121.0f / 16.0f * q * q;
    if (wide < 8.0 / 11.0)
        return 363.0f / 40.0f * q * q - 99.0f / 10.0f * q + 17.0f / 5.0f;
    if (wide < 0.9)
        return 4356.0f / 361.0f * q * q - 35442.0f / 1805.0f * q + 16061.0f / 1805.0f;
    return 54.0f / 5.0f * q * q - 513.0f / 25.0f * q + 268.0f / 25.0f;
}

// The cube minus a full sine term, which goes well below zero: f = 0.5 gives 0.125 - 0.5 = -0.375.
float Back(float f)
{
    return Cube(f) - f * std::sin(f * kPi);
}

float Polynomial(EasingType type, float p)
{
    // The in-out curves join two halves at p = 0.5, where both give 0.5. For case 3, p = 0.25
    // gives 2 * 0.0625 = 0.125, and p = 0.75 gives 2.5 * 0.75 - 1 = 0.875, the mirror image.
    switch (type) {
        case 1:
            return p * p;
        case 2:
            return (2.0f - p) * p;
        case 3:
            return p < 0.5f ? 2.0f * p * p : (4.0f - 2.0f * p) * p - 1.0f;
        case 4:
            return Cube(p);
        case 5:
            return Cube(p - 1.0f) + 1.0f;
        case 6:
            return p < 0.5f ? 4.0f * Cube(p) : 0.5f * Cube(2.0f * p - 2.0f) + 1.0f;
        case 7:
            return p * p * p * p;
        case 8:
            // The fourth power with its sign turned: (p - 1) cubed times (1 - p) is minus (p - 1)
            // to the fourth, so this is 1 - (1 - p)^4.
            return Cube(p - 1.0f) * (1.0f - p) + 1.0f;
        case 9:
            return p < 0.5f ? 8.0f * p * p * p * p : 1.0f - 8.0f * Cube(p - 1.0f) * (p - 1.0f);
        case 10:
            return Fifth(p);
        case 11:
            return Fifth(p - 1.0f) + 1.0f;
        case 12:
            return p < 0.5f ? 16.0f * Fifth(p) : 0.5f * Fifth(2.0f * p - 2.0f) + 1.0f;
        default:
            return p;
    }
}

float Trigonometric(EasingType type, float p)
{
    // The circular curves have a real square root over a limited range of p: -1 to 1 for case 16,
    // 0 to 2 for case 17 and -0.5 to 1.5 for case 18. Beyond it the result is NaN.
    switch (type) {
        case 13:
            return std::sin((p - 1.0f) * kHalfPi) + 1.0f;
        case 14:
            return std::sin(p * kHalfPi);
        case 15:
            return 0.5f * (1.0f - std::cos(p * kPi));
        case 16:
            return 1.0f - std::sqrt(1.0f - p * p);
        case 17:
            return std::sqrt((2.0f - p) * p);
        case 18:
            return p < 0.5f ? 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * p * p))
                            : 0.5f * (std::sqrt(-(2.0f * p - 3.0f) * (2.0f * p - 1.0f)) + 1.0f);
        default:
            return p;
    }
}

float Exponential(EasingType type, float p)
{
    switch (type) {
        case 19:
            // The power never reaches zero: at p = 0 it would give 2^-10, about 0.001. The ends
            // are therefore returned as they are, here and in the next two curves.
            return p == 0.0f ? p : Exp2(10.0f * (p - 1.0f));
        case 20:
            return p == 1.0f ? p : 1.0f - Exp2(-10.0f * p);
        case 21:
            if (p == 0.0f || p == 1.0f)
                return p;
            return p < 0.5f ? 0.5f * Exp2(20.0f * p - 10.0f) : 1.0f - 0.5f * Exp2(10.0f - 20.0f * p);
        case 22:
            // No special case is needed at 0, since the sine is 0 there; at p = 1 the sine of 13
            // pi / 2 is 1, and so is the power.
            return std::sin(kElastic * p) * Exp2(10.0f * (p - 1.0f));
        case 23:
            // At p = 0 the sine is -1 and the power 1, which gives 0. At p = 1 the sine of -13 pi
            // vanishes and leaves 1.
            return std::sin(-kElastic * (p + 1.0f)) * Exp2(-10.0f * p) + 1.0f;
        case 24:
            return p < 0.5f ? 0.5f * std::sin(kElastic * 2.0f * p) * Exp2(10.0f * (2.0f * p - 1.0f))
                            : 0.5f * std::sin(-kElastic * 2.0f * p) * Exp2(-10.0f * (2.0f * p - 1.0f)) + 1.0f;
        default:
            return p;
    }
}

float Overshooting(EasingType type, float p)
{
    switch (type) {
        case 25:
            return Cube(p) - p * std::sin(p * kPi) / 6.0f;
        case 26: {
            const float f = 1.0f - p;
            // The mirror of case 25, with f the distance still to go: out(p) = 1 - in(1 - p).
            return 1.0f - (Cube(f) - f * std::sin(f * kPi) / 6.0f);
        }
        case 27:
            // The second half feeds Back with 2 - 2p, so it mirrors the first: p = 0.25 gives
            // -0.1875 and p = 0.75 gives 1.1875.
            return p < 0.5f ? 0.5f * Back(2.0f * p) : 0.5f * (1.0f - Back(1.0f - (2.0f * p - 1.0f))) + 0.5f;
        case 28:
            return 1.0f - Bounce(1.0f - p);
        case 29:
            return Bounce(p);
        // Halving B's value is exact, so it equals the polynomials with halved coefficients.
        case 30:
            return p < 0.5f ? 0.5f * (1.0f - Bounce(1.0f - 2.0f * p)) : 0.5f * Bounce(2.0f * p - 1.0f) + 0.5f;
        default:
            return p;
    }
}

}  // namespace

EasingType ParseEasingType(std::string_view name)
{
    const auto found = std::find(kNames.begin(), kNames.end(), name);
    // An unknown name is not an error; it gives the linear curve, so a caller that must detect
    // misspelt names cannot do so from the result.
    return found == kNames.end() ? 0 : static_cast<EasingType>(found - kNames.begin());
}

float ApplyEasing(EasingType type, float p)
{
    // The limits are tested upwards, each relying on the one before. Negative types also land in
    // Polynomial and types above 30 in Overshooting, where the defaults return p.
    if (type <= 12)
        return Polynomial(type, p);
    if (type <= 18)
        return Trigonometric(type, p);
    if (type <= 24)
        return Exponential(type, p);
    return Overshooting(type, p);
}

}  // namespace Velmara::JuceVelmaraLib
