/*
 * Maps between a parameter value and a place on the track, both ways over the span between the
 * margins.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/CursorTrack.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

float CursorTrack::Span() const
{
    return std::max(0.0f, length - nearMargin - farMargin);
}

float CursorTrack::CentreOf(float value) const
{
    // A vertical track is flipped: with a span of 380 and a near margin of 10, value 1 lands at 10
    // and value 0 at 390.
    return Span() * (vertical ? 1.0f - value : value) + nearMargin;
}

float CursorTrack::KeptInside(float centre, float size) const
{
    if (centre > End() - size / 2.0f)
        return End() - size / 2.0f;
    if (centre < nearMargin + size / 2.0f)
        return nearMargin + size / 2.0f;
    return centre;
}

int CursorDrag::MoveTo(const CursorTrack& track, float pointer, int steps)
{
    const float span = track.Span();
    if (steps < 1 || span <= 0.0f)
        return -1;
    // Measured from the near margin, so the margins do not shift where the ends stick.
    const float along = pointer - track.nearMargin;
    // Overshoot is absorbed only while moving outward. With a span of 400, a drag to 560 sets
    // offset to 160, so turning back to 430 reads as 270 at once.
    if (along - offset > span && along > last)
        offset = along - span;
    else if (along - offset < 0.0f && along < last)
        offset = along;
    last = along;
    const float position = track.vertical ? span - (along - offset) : along - offset;
    const float index = std::round(position / (span / static_cast<float>(steps)));
    return static_cast<int>(std::clamp(index, 0.0f, static_cast<float>(steps)));
}

}  // namespace Velmara::JuceVelmaraLib
