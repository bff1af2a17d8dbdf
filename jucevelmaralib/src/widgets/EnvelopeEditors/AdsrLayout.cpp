/*
 * Converts between times, pixels and playing positions for the envelope editor, without touching
 * any component. AdsrLayout splits the width into a sustain plateau and equal spans, and
 * DragWithShift uses it to turn a dragged x into two time fractions. The feedback functions place
 * a marker on one segment, either from a fraction of its time or from a level.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/AdsrLayout.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

// The members are initialised from the limited count, this->segments, not the parameter, so 0
// segments cannot divide by zero. This relies on segments being declared before sustainWidth, and
// that before segmentSpan.
AdsrLayout::AdsrLayout(float width, int segments, float sustainSize)
    : width(width),
      segments(std::max(segments, 1)),
      sustainWidth(width * sustainSize / static_cast<float>(this->segments)),
      segmentSpan((width - sustainWidth) / static_cast<float>(this->segments))
{}

float AdsrLayout::TimeFraction(float pixels) const
{
    // A plateau as wide as the editor, such as size 4 with 4 segments, leaves no span to divide
    // by.
    if (segmentSpan <= 0.0f)
        return 0.0f;
    return std::clamp(pixels / segmentSpan, 0.0f, 1.0f);
}

int AdsrTimeSegments(bool hasDelay, bool hasAttack, bool hasRelease)
{
    // The constant 1 is the decay, which is always present.
    return 1 + static_cast<int>(hasDelay) + static_cast<int>(hasAttack) + static_cast<int>(hasRelease);
}

AdsrShiftDrag DragWithShift(const AdsrLayout& layout, int x, int previousCentre, int nextCentre)
{
    const auto span = static_cast<int>(layout.segmentSpan);
    const auto width = static_cast<int>(layout.width);
    // The lower limit keeps the following segment within one span, the upper one the preceding
    // segment.
    const int low = std::max(previousCentre, std::clamp(nextCentre - span, 0, width));
    const int high = std::min(nextCentre, std::clamp(previousCentre + span, 0, width));
    AdsrShiftDrag drag;
    // If the limits cross, high wins; std::clamp would be undefined there.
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

AdsrMarker FeedbackAtFraction(const AdsrPhaseSegment& segment, float fraction)
{
    const float start = segment.fromX + segment.plateau;
    const float x = (segment.toX - start) * fraction + start;
    const float rise = segment.toY - segment.fromY;
    // Bend 0 would make the formula below 0 / 0.
    if (segment.bend == 0.0f)
        return {x, segment.fromY + rise * fraction};
    return {x, segment.fromY + rise * std::expm1(fraction * segment.bend) / std::expm1(segment.bend)};
}

AdsrMarker FeedbackAtLevel(const AdsrPhaseSegment& segment, float y)
{
    const float x0 = segment.fromX + segment.plateau;
    const float y0 = segment.fromY;
    const float span = segment.toX - x0;
    if (segment.bend == 0.0f) {
        const float rise = segment.toY - y0;
        return {rise == 0.0f ? x0 : x0 + (y - y0) / rise * span, y};
    }
    // Only the search uses the limited level; the marker keeps the given y.
    const float level = std::clamp(y, std::min(y0, segment.toY), std::max(y0, segment.toY));
    float crossing = segment.toX;
    float previous = y0;
    for (int j = 1; j <= static_cast<int>(span); ++j) {
        const float sample = y0 + (segment.toY - y0) *
                                      std::expm1(segment.bend * static_cast<float>(j) / span) /
                                      std::expm1(segment.bend);
        // Samples lie one pixel apart and the last crossing counts; without one the marker stays
        // at the segment's end.
        if ((level - sample >= 0.0f) != (level - previous >= 0.0f))
            crossing = x0 + static_cast<float>(j);
        previous = sample;
    }
    return {crossing, y};
}

float AdsrGridLineFactor(int line, int divisions)
{
    if (divisions < 12)
        return 1.0f;
    // Of 12 divisions every third line is full, of 16 every fourth.
    if (divisions == 12 || divisions == 16)
        return line % (divisions / 4) == 0 ? 1.0f : 0.35f;
    if (line % 8 == 0)
        return 1.0f;
    return divisions == 32 && line % 4 == 0 ? 0.675f : 0.35f;
}

}  // namespace Velmara::JuceVelmaraLib
