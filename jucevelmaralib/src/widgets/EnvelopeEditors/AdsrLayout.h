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

// The segment a playing phase runs along: from a point (plus the sustain plateau) to the next,
// bent by `bend` (0 straight), in pixels with y down.
struct AdsrPhaseSegment {
    float fromX, fromY;
    float toX, toY;
    float plateau = 0.0f;
    float bend = 0.0f;
};
struct AdsrMarker {
    float x, y;
};
// The playing position a fraction 0..1 of the way along the segment.
AdsrMarker FeedbackAtFraction(const AdsrPhaseSegment& segment, float fraction);
// The playing position where the segment reaches the level `y`: on a bent segment the last pixel
// column whose sample crosses it (the end when none does), else the straight line's point.
AdsrMarker FeedbackAtLevel(const AdsrPhaseSegment& segment, float y);

// The alpha factor of vertical grid line `line` of `divisions`: 1 for every line under 12
// divisions; with 12 every third line, with 16 every fourth, with 32 and any other count every
// eighth line full (with 32 the other fourths 0.675), the others 0.35.
float AdsrGridLineFactor(int line, int divisions);

}  // namespace Velmara::JuceVelmaraLib
