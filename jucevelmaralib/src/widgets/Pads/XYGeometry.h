#pragma once

#include <cstdint>

namespace Velmara::JuceVelmaraLib {

// Positions and values of the two-dimensional controls. Values run from 0 to 1, X from the left
// and Y from the bottom; positions are in the parent's pixels, y downwards.
struct XYPoint {
    int x = 0;
    int y = 0;
    bool operator==(const XYPoint&) const = default;
};

struct XYValues {
    float x = 0.0f;
    float y = 0.0f;
};

// offset / range clamped to [0, 1]; 0 when the range is empty (a parent no larger than its pin),
// so that no value is ever NaN or infinite.
float FractionOfRange(float offset, float range);

// The values of a pad whose pin of pinW x pinH is centred on (mx, my) in a pad of padW x padH:
// the top-left corner gives (0, 1), the bottom-right (1, 0); positions outside clamp.
XYValues PadValuesAt(int mx, int my, int pinW, int pinH, int padW, int padH);

// The top-left of a pin of pinW x pinH that shows the values in a parent of parentW x parentH.
XYPoint PinPlacement(XYValues values, int pinW, int pinH, int parentW, int parentH);

// The values of a pin dragged to its top-left (left, top), the inverse of PinPlacement.
XYValues PinValuesAt(int left, int top, int pinW, int pinH, int parentW, int parentH);

// A linear glide from `from` to `to` over durationMs: where it stands after elapsedMs, and
// whether it has arrived (always arrived for a duration of 0 or less).
struct GlideStep {
    XYPoint position;
    bool arrived = false;
};
GlideStep GlideAt(XYPoint from, XYPoint to, std::uint32_t elapsedMs, int durationMs);

// A point of a width x height area pulled onto the largest circle centred in it when it lies
// outside: the radius is sqrt(cx * cy) around the centre (cx, cy). An empty area gives its centre.
struct XYPointF {
    float x = 0.0f;
    float y = 0.0f;
};
XYPointF PullIntoCircle(XYPointF point, float width, float height);

}  // namespace Velmara::JuceVelmaraLib
