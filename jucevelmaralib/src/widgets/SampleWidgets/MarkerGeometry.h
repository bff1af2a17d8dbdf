#pragma once

#include "jucevelmaralib/src/widgets/SampleWidgets/MarkerConstraints.h"

#include <array>

namespace Velmara::JuceVelmaraLib {

struct MarkerPoint {
    float x = 0.0f;
    float y = 0.0f;
};

using MarkerTriangle = std::array<MarkerPoint, 3>;

// The horizontal axis of a marker overlay: the shown part of the sample (view start and range,
// fractions) spread over the drawing width after a margin, in pixels.
struct MarkerAxis {
    float margin = 0.0f;
    float width = 0.0f;
    float viewStart = 0.0f;
    float viewRange = 1.0f;

    float PixelX(float position) const { return (position - viewStart) / viewRange * width + margin; }
    float PositionAt(float x) const { return (x - margin) / width * viewRange + viewStart; }
};

// The handle of a marker at pixel x on an overlay of that height, its size the height times the
// ratio: flags at the top edge for the sample markers, at the bottom edge for the loop markers
// (a right triangle for the "half" shape, a flag for the "full" one); starts point right, ends left.
MarkerTriangle BuildHandle(MarkerKind kind, float x, float height, float ratio, bool fullLoopShape);

// Inside the triangle or on one of its edges.
bool Contains(const MarkerTriangle& triangle, MarkerPoint point);

// What the hit test of an overlay knows: its height and handle ratio, the markers' pixel x and
// handles, and whether the loop markers show.
struct MarkerHitScene {
    float height = 0.0f;
    float ratio = 0.15f;
    std::array<float, kMarkerCount> x{};
    std::array<MarkerTriangle, kMarkerCount> handles{};
    bool loopShown = true;
};

// The marker at the point: a handle under it, else in the lower half (loop markers shown) the
// first loop marker, elsewhere the first sample marker, within height x ratio pixels sideways;
// none otherwise. Coinciding markers yield the one that can be pulled apart: a start at pixel 0
// with the end at most 1.5 pixels right of it gives the end, a loop start at most 1.5 pixels right
// of the start with the loop end as close to it gives the loop end.
MarkerKind HitTestMarker(const MarkerHitScene& scene, MarkerPoint point);

}  // namespace Velmara::JuceVelmaraLib
