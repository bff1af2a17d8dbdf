/*
 * Converts between normalised values and x positions over the child, and decides which end of a
 * zone a press or drag concerns. It keeps no state of the drag, so the caller passes in both ends
 * each time.
 */
#include "jucevelmaralib/src/widgets/Keyboard/RangeAxis.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

float RangeAxis::XOf(float value) const
{
    // With the child at x 10 and 101 pixels wide, 0.5 lands on 100 * 0.5 + 10 = 60, and
    // ValueAt(60) gives 0.5 back.
    return static_cast<float>(childWidth - 1) * value + static_cast<float>(childX);
}

double RangeAxis::ValueAt(int x) const
{
    // A width of 1 would divide by zero below.
    if (childWidth <= 1)
        return 0.0;
    return std::clamp(static_cast<double>(x - childX) / static_cast<double>(childWidth - 1), 0.0, 1.0);
}

RangeEnd GrabbedEnd(int x, int y, float startX, float stopX, int tolerance)
{
    if (y > 10)
        return RangeEnd::None;
    const auto near = [&](float end) {
        return std::abs(static_cast<float>(x) - end) < static_cast<float>(tolerance);
    };
    // The start wins where both ends are in reach. If they coincide, dragging right still works,
    // as DraggedEnd then switches to the stop.
    if (near(startX))
        return RangeEnd::Start;
    return near(stopX) ? RangeEnd::Stop : RangeEnd::None;
}

RangeEnd DraggedEnd(RangeEnd dragged, double value, float start, float stop)
{
    // Equal values do not switch, so the held end may rest exactly on the other.
    if (dragged == RangeEnd::Stop && value < start)
        return RangeEnd::Start;
    if (dragged == RangeEnd::Start && value > stop)
        return RangeEnd::Stop;
    return dragged;
}

}  // namespace Velmara::JuceVelmaraLib
