#pragma once

#include <cstdint>
#include <vector>

// The geometry of the tutorial focus overlay, with no drawing: holes, the darkened mask around
// them and the outline of the groups of touching holes.
namespace Velmara::JuceVelmaraLib {

// An integer rectangle, y growing downwards.
struct FocusRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Contains(int px, int py) const { return px >= x && py >= y && px < Right() && py < Bottom(); }
    bool operator==(const FocusRect&) const = default;
};

struct OutlinePoint {
    int x = 0;
    int y = 0;
    bool operator==(const OutlinePoint&) const = default;
};

struct OutlineFloatPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// One closed contour per group of touching holes (see BuildOutlineContours).
using OutlineContour = std::vector<OutlinePoint>;

// Appends the hole unless it is empty, keeping a 4-pixel band of mask along the overlay's edges:
// a hole reaching within 4 pixels of the left or top edge starts 4 pixels in, one reaching
// within 4 pixels of the right or bottom edge ends 4 pixels short of it.
void AddHole(std::vector<FocusRect>& holes, const FocusRect& hole, int overlayWidth, int overlayHeight);

// Removes the area from the disjoint rectangles, splitting the ones it crosses.
void SubtractRect(std::vector<FocusRect>& rects, const FocusRect& area);
// The overlay's bounds minus every hole, as disjoint rectangles (none for an empty overlay).
std::vector<FocusRect> SubtractHoles(int overlayWidth, int overlayHeight,
                                     const std::vector<FocusRect>& holes);

// The outer contours of the groups of touching holes. A hole joins the first group that has a
// member touching it (corners included, groups never merged later); each group is traced
// clockwise on screen from the bottom-left corner of its leftmost member (the first one on ties),
// as its corner points (the start not repeated, no point twice in a row). Where the tracing would
// not come back to the start (holes sharing an edge that it bounces between), the contour ends
// once the tracing could only repeat itself (16 n (n + 1) steps for n members).
std::vector<OutlineContour> BuildOutlineContours(const std::vector<FocusRect>& holes);

// What a frame of the overlay draws, rebuilt on the message thread and never changed after: the
// OpenGL pass reads it from another thread.
struct FocusMaskSnapshot {
    int width = 0;
    int height = 0;
    std::uint32_t maskColour = 0x64000000u;
    std::uint32_t focusColour = 0xFFFFFF00u;
    std::vector<FocusRect> maskRects;
    // The rounded outline, flattened: one closed polyline per contour.
    std::vector<std::vector<OutlineFloatPoint>> outline;
};

}  // namespace Velmara::JuceVelmaraLib
