#pragma once

namespace Velmara::JuceVelmaraLib {

// How an ADSR editor of `width` pixels shares its width: the sustain plateau (with the "line"
// sustain style) takes width x sustain size / segments, and each of the time segments (the
// decay, plus the delay, attack and release that have parameters) at most the rest / segments.
struct AdsrLayout {
    AdsrLayout(float width, int segments, float sustainSize);

    // The fraction 0..1 of the most a segment may span that a segment of `pixels` spans.
    float TimeFraction(float pixels) const;

    float width;
    int segments;
    float sustainWidth;
    float segmentSpan;
};

int AdsrTimeSegments(bool hasDelay, bool hasAttack, bool hasRelease);

// A point dragged with Shift moves between its neighbours' centres and no further than one
// segment span from either; the segment before takes what the segment after gives up.
struct AdsrShiftDrag {
    int x = 0;
    float before = 0.0f;  // the time fraction of the segment ending at the point
    float after = 0.0f;   // the time fraction of the segment starting at it
};
AdsrShiftDrag DragWithShift(const AdsrLayout& layout, int x, int previousCentre, int nextCentre);

// The value of "edited_point" for point k of an editor with `segments` time segments: k / segments,
// at most 1.
float EditedPointValue(int k, int segments);

}  // namespace Velmara::JuceVelmaraLib
