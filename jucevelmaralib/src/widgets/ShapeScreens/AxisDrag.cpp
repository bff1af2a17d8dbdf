/*
 * Turns pointer positions into steps along one axis and applies such steps to a value. Press sets
 * the reference point, Move measures from it and shifts it, and Release clears both axis flags.
 * Both flags being false means that the drag is still in its dead zone.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/AxisDrag.h"

#include <algorithm>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

void AxisDrag::Press(int x, int y)
{
    mLastX = x;
    mLastY = y;
}

std::optional<AxisDrag::Step> AxisDrag::Move(int x, int y)
{
    if (!mHorizontal && !mVertical) {
        if (std::abs(x - mLastX) > 15)
            mHorizontal = true;
        else if (std::abs(y - mLastY) > 15)
            mVertical = true;
        else
            return std::nullopt;
        // Restarting from the exit point makes the first step 0, so the value does not jump by the
        // 16 or more pixels already travelled.
        mLastX = x;
        mLastY = y;
    }
    const int dx = x - mLastX;
    const int dy = mLastY - y;
    // With dx 5 and dy 6 a horizontal drag stays horizontal (5 >= 5), while a vertical one would
    // need dx 8 to turn.
    const bool horizontal = std::abs(dx) >= std::abs(dy) + 2 ||
                            (mHorizontal && std::abs(dx) >= std::abs(dy) - 1);
    mHorizontal = horizontal;
    mVertical = !horizontal;
    mLastX = x;
    mLastY = y;
    return Step{horizontal ? Axis::Horizontal : Axis::Vertical, horizontal ? dx : dy};
}

void AxisDrag::Release()
{
    mHorizontal = false;
    mVertical = false;
}

float DraggedValue(float value, int delta, float perPixel)
{
    return std::clamp(value + static_cast<float>(delta) * perPixel, 0.0f, 1.0f);
}

}  // namespace Velmara::JuceVelmaraLib
