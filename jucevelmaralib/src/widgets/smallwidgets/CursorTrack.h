#pragma once

namespace Velmara::JuceVelmaraLib {

// The drag axis of a cursor, in scaled pixels: the widget's length along it and the margins at its
// near end (left or top) and far end. A vertical track has its largest value at the top.
struct CursorTrack {
    float length = 0.0f;
    float nearMargin = 0.0f;
    float farMargin = 0.0f;
    bool vertical = false;

    // The length between the margins, never negative.
    float Span() const;
    // Where the far margin begins.
    float End() const { return length - farMargin; }
    // The centre of the cursor at a normalised value.
    float CentreOf(float value) const;
    // The centre moved so that an item of that size stays inside the track.
    float KeptInside(float centre, float size) const;
};

// A drag along the track: the pointer's place picks the nearest of steps + 1 positions; past an
// end the cursor stays there and comes back as soon as the pointer turns around.
struct CursorDrag {
    float offset = 0.0f;
    float last = 0.0f;

    // The index chosen by the pointer's coordinate along the axis (in the widget); -1 when the
    // track has no length or there are no steps.
    int MoveTo(const CursorTrack& track, float pointer, int steps);
};

}  // namespace Velmara::JuceVelmaraLib
