#pragma once

#include <array>
#include <span>

namespace Velmara::JuceVelmaraLib {

// A handle's position in an editor's own units.
struct HandlePosition {
    float x = 0.0f;
    float y = 0.0f;
};

// The handle nearest to the point by squared distance, the earlier one on a tie; -1 when none lies
// within `maxSquared` or there is none.
int NearestHandle(std::span<const HandlePosition> handles, HandlePosition point, float maxSquared);

// A value dragged from `start` by the pointer's `travel`: start - travel / precision within [0, 1].
// Precision -1 follows the pointer, -5 moves five times slower; 0 counts as -1.
float DraggedValue(float start, float travel, int precision);

// The part of an editor's units that its pixels show. Units grow upwards on screen when `upwards`,
// `top` then being the unit at the top edge; else they grow downwards from `top`.
struct ViewWindow {
    float left = 0.0f;
    float width = 1.0f;
    float top = 0.0f;
    float height = 1.0f;
    bool upwards = true;

    // The pixel of a position in a w x h view: the window's edges fall on 0 and w - 1 (h - 1).
    std::array<int, 2> ToPixel(HandlePosition p, int w, int h) const;
    // The position of a pointer at (mx, my) in a w x h view (edges on 0 and w, h).
    HandlePosition FromPointer(float mx, float my, int w, int h) const;
};

// The five points of an envelope: a start level, three timed segments, a plateau of 0.2 and a last
// segment. `lengths` are X1..X4, `levels` Y1..Y5.
struct EnvelopeShape {
    static constexpr float kPlateau = 0.2f;
    std::array<float, 4> lengths{};
    std::array<float, 5> levels{};

    std::array<HandlePosition, 5> Points() const;
};

// The mixer's unit square shown turned by 45 degrees as a diamond: model (0, 0) at the left corner,
// (1, 0) at the top, (1, 1) at the right, (0, 1) at the bottom.
HandlePosition DiamondToView(HandlePosition model);
HandlePosition DiamondFromView(HandlePosition view);
// The bilinear weights of the four corners at a point: (1-x)(1-y), x(1-y), xy, (1-x)y; they add up
// to 1.
std::array<float, 4> MixWeights(HandlePosition p);

// The horizontal strip of a ribbon, `width` pixels wide, with a thumb image `imageWidth` wide.
struct RibbonStrip {
    int width = 0;
    int imageWidth = 0;

    // The press position in pixels: within 2 % of an end it is that end (0 or the width).
    int SnapPress(float x) const;
    // The thumb's left edge for a pointer at x (clamped to the strip).
    int ThumbAt(float x) const;
    // The thumb's left edge for a value.
    int ThumbForValue(float value) const;
    // 0.5 plus the travel from the press to the pointer (clamped to the strip) over twice the usable
    // width, within [0, 1]; 0.5 in a strip narrower than 2 pixels.
    float ValueAt(float x, int pressX) const;
};

}  // namespace Velmara::JuceVelmaraLib
