/*
 * Converts between pixel positions and 0 to 1 values for pads and pins, and computes glides and
 * the circle limit. The functions are pure; PinPlacement and PinValuesAt undo each other up to the
 * whole-pixel truncation.
 */
#include "jucevelmaralib/src/widgets/Pads/XYGeometry.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

float FractionOfRange(float offset, float range)
{
    // Written as a negation so that a NaN range also gives 0.
    if (!(range > 0.0f))
        return 0.0f;
    return std::clamp(offset / range, 0.0f, 1.0f);
}

XYValues PadValuesAt(int mx, int my, int pinW, int pinH, int padW, int padH)
{
    // Half the pin is taken off because the mouse holds its middle: with a pad of 100 and a pin of
    // 20, mx = 50 gives 40 / 80 = 0.5.
    const float x = FractionOfRange(static_cast<float>(mx) - static_cast<float>(pinW) * 0.5f,
                                    static_cast<float>(padW - pinW));
    const float y = FractionOfRange(static_cast<float>(my) - static_cast<float>(pinH) * 0.5f,
                                    static_cast<float>(padH - pinH));
    return {x, 1.0f - y};
}

XYPoint PinPlacement(XYValues values, int pinW, int pinH, int parentW, int parentH)
{
    const int left = static_cast<int>(static_cast<float>(parentW - pinW) * values.x);
    const int rise = static_cast<int>(static_cast<float>(parentH - pinH) * values.y);
    // Flips Y: with a parent of 100, a pin of 20 and a value of 0.25, the rise is 20 and the top
    // is 60.
    return {left, parentH - rise - pinH};
}

XYValues PinValuesAt(int left, int top, int pinW, int pinH, int parentW, int parentH)
{
    const float x = FractionOfRange(static_cast<float>(left), static_cast<float>(parentW - pinW));
    const float y = FractionOfRange(static_cast<float>(top), static_cast<float>(parentH - pinH));
    return {x, 1.0f - y};
}

GlideStep GlideAt(XYPoint from, XYPoint to, std::uint32_t elapsedMs, int durationMs)
{
    if (durationMs <= 0)
        return {to, true};
    const float t = static_cast<float>(elapsedMs) / static_cast<float>(durationMs);
    // Returns the target itself, so truncation in mix cannot leave the glide a pixel short.
    if (t >= 1.0f)
        return {to, true};
    const auto mix = [t](int a, int b) {
        return static_cast<int>(static_cast<float>(a) * (1.0f - t) + static_cast<float>(b) * t);
    };
    return {{mix(from.x, to.x), mix(from.y, to.y)}, false};
}

XYPointF PullIntoCircle(XYPointF point, float width, float height)
{
    const float cx = width * 0.5f;
    const float cy = height * 0.5f;
    const float radius2 = cx * cy;
    if (!(radius2 > 0.0f))
        return {cx, cy};
    const float dx = point.x - cx;
    const float dy = point.y - cy;
    const float d2 = dx * dx + dy * dy;
    if (d2 <= radius2)
        return point;
    // The ratio of distance to radius; dividing both offsets by it keeps the direction from the
    // centre.
    const float shrink = std::sqrt(d2 / radius2);
    return {cx + dx / shrink, cy + dy / shrink};
}

}  // namespace Velmara::JuceVelmaraLib
