/*
 * Evaluates one curve segment, settling the degenerate, straight and flat cases first so that the
 * exponential below never divides by zero.
 */
#include "jucevelmaralib/src/UIBuilder/CurveInterpolation.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {
constexpr float kFlatCurve = 1000.0f;
}

float InterpolateCurve(float x1, float y1, float x2, float y2, float x, float curve)
{
    if (x1 == x2)
        return (y1 + y2) * 0.5f;
    if (curve == 0.0f)
        return (x - x1) * ((y2 - y1) / (x2 - x1)) + y1;
    if (curve >= kFlatCurve)
        return y1;
    if (curve <= -kFlatCurve)
        return y2;

    // Negative factors rise steeply from the start; positive ones are the mirror image.
    const bool mirrored = curve > 0.0f;
    // k is negative for either sign of curve, so expm1(k) stays between -1 and 0. From (0, 0) to
    // (1, 1) with curve -3, x = 0.5 gives expm1(-1.5)/expm1(-3), about 0.82; curve 3 gives 0.18.
    const float k = mirrored ? -curve : curve;
    const float from = mirrored ? y2 : y1;
    const float to = mirrored ? y1 : y2;
    const float u = mirrored ? x1 + x2 - x : x;
    const float exponent = (1.0f / (x2 - x1)) * ((u - x1) * k);
    const float factor = (to - from) / std::expm1(k);
    float result = from + factor * std::expm1(exponent);
    if (std::isnan(result))
        result = to;
    return std::clamp(result, std::min(from, to), std::max(from, to));
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
