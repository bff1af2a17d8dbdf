/*
 * Computes the filter curve's points and turns pointer positions into one-axis steps and parameter
 * values. The curve and value functions keep no state, while LoFiDrag carries its anchor and axis
 * from call to call, so Press has to set the anchor before the moves of a drag.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/LoFiGeometry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

std::vector<LoFiCurvePoint> LoFiFilterCurve(float position, float nyquist, float minFrequency,
                                            float maxFrequency, const std::vector<float>& edges, float height)
{
    double cutoff = std::exp2(position) * nyquist;
    if (cutoff > maxFrequency)
        cutoff = maxFrequency;
    else if (cutoff < minFrequency)
        cutoff = minFrequency;
    const double c4 = std::pow(cutoff, 4.0);
    std::vector<LoFiCurvePoint> points;
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const double f4 = std::pow(static_cast<double>(edges[i]), 4.0);
        const double level = 1.0 + 1.6666667 * std::log10(c4 / (f4 + c4));
        points.push_back({static_cast<float>(i), static_cast<float>(level * 0.9 * height)});
    }
    return points;
}

void LoFiDrag::Press(int x, int y)
{
    mLastX = x;
    mLastY = y;
}

std::optional<LoFiDrag::Step> LoFiDrag::Move(int x, int y)
{
    bool freshHorizontal = false;
    if (!mHorizontal && !mVertical) {
        if (std::abs(x - mLastX) > 15) {
            // Only the anchor moves on here, so the first step has delta 0 and the dead zone's
            // pixels never reach the value.
            freshHorizontal = true;
        } else if (std::abs(y - mLastY) > 15) {
            mVertical = true;
        } else {
            return std::nullopt;
        }
        mLastX = x;
        mLastY = y;
    }
    const int dx = x - mLastX;
    const int dy = mLastY - y;
    // Right after a horizontal lock both distances are 0: 0 >= -1 keeps horizontal, where the
    // later test, 0 >= 2, would pick vertical.
    const bool horizontal = freshHorizontal ? std::abs(dx) >= std::abs(dy) - 1
                                            : std::abs(dx) >= std::abs(dy) + 2;
    mHorizontal = horizontal;
    mVertical = !horizontal;
    mLastX = x;
    mLastY = y;
    return Step{horizontal ? Axis::Horizontal : Axis::Vertical, horizontal ? dx : dy};
}

float LoFiDraggedValue(float value, int delta)
{
    return std::clamp(value + static_cast<float>(delta) * 0.0013333333f, 0.0f, 1.0f);
}

}  // namespace Velmara::JuceVelmaraLib
