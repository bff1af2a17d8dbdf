#pragma once

namespace Velmara::JuceVelmaraLib {

// The geometry and keyboard ring of the tag list, without drawing.

struct TagBox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const TagBox&) const = default;
};

// A row's coloured dot: the square at x iconX, y a third of the row height, a third high (both by
// integer division).
TagBox TagDotBox(int rowHeight, int iconX);

// The show-in-menu switch at the right of a row: a rounded track and a knob resting on its left
// while off, on its right while on, margin pixels from the track's edges.
struct TagSwitchGeometry {
    TagBox track;
    float cornerRadius = 0.0f;
    TagBox knob;
    bool operator==(const TagSwitchGeometry&) const = default;
};
TagSwitchGeometry TagSwitchBox(float rowWidth, float rowHeight, float margin, bool on);

// The keyboard focus ring of the list: the liked button (-1), then rows 0 to rowCount - 1. The
// position after (or, going up, before) index, wrapping at both ends.
int StepTagFocus(int index, int rowCount, bool up);

}  // namespace Velmara::JuceVelmaraLib
