#include "jucevelmaralib/src/widgets/EnvelopeEditors/AdsrLayout.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

AdsrLayout::AdsrLayout(float width, int segments, float sustainSize)
    : width(width),
      segments(std::max(segments, 1)),
      sustainWidth(width * sustainSize / static_cast<float>(this->segments)),
      segmentSpan((width - sustainWidth) / static_cast<float>(this->segments))
{}

float AdsrLayout::TimeFraction(float pixels) const
{
    if (segmentSpan <= 0.0f)
        return 0.0f;
    return std::clamp(pixels / segmentSpan, 0.0f, 1.0f);
}

int AdsrTimeSegments(bool hasDelay, bool hasAttack, bool hasRelease)
{
    return 1 + static_cast<int>(hasDelay) + static_cast<int>(hasAttack) + static_cast<int>(hasRelease);
}

AdsrShiftDrag DragWithShift(const AdsrLayout& layout, int x, int previousCentre, int nextCentre)
{
    const auto span = static_cast<int>(layout.segmentSpan);
    const auto width = static_cast<int>(layout.width);
    const int low = std::max(previousCentre, std::clamp(nextCentre - span, 0, width));
    const int high = std::min(nextCentre, std::clamp(previousCentre + span, 0, width));
    AdsrShiftDrag drag;
    drag.x = std::min(std::max(x, low), high);
    drag.before = layout.TimeFraction(static_cast<float>(drag.x - previousCentre));
    drag.after = layout.TimeFraction(static_cast<float>(nextCentre - drag.x));
    return drag;
}

float EditedPointValue(int k, int segments)
{
    if (segments <= 0)
        return 0.0f;
    return std::clamp(static_cast<float>(k) / static_cast<float>(segments), 0.0f, 1.0f);
}

}  // namespace Velmara::JuceVelmaraLib
