#pragma once

namespace Velmara::JuceVelmaraLib {

// Where a key zone's two ends stand over the keyboard they span, and which end the pointer holds.
struct RangeAxis {
    int childX = 0;
    int childWidth = 1;

    // The x of a normalised value: (child width - 1) * value + child x.
    float XOf(float value) const;
    // The value under x, clamped to [0, 1]; 0 over a child one pixel wide or less.
    double ValueAt(int x) const;
};

enum class RangeEnd { None, Start, Stop };

// The end a press grabs: the start, then the stop, when the press is nearer than the tolerance to
// its x and no lower than 10 pixels from the top.
RangeEnd GrabbedEnd(int x, int y, float startX, float stopX, int tolerance);
// The end a drag to `value` moves: passing the other end hands the pointer over to it.
RangeEnd DraggedEnd(RangeEnd dragged, double value, float start, float stop);

}  // namespace Velmara::JuceVelmaraLib
