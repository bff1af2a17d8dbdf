/*
 * Builds the triangular handles of the markers and finds which marker a point grabs. HitTestMarker
 * asks for a handle under the point first, then for a nearby line, and finally lets PullApart swap
 * the result when markers coincide. The scene's handles are tested as given, so they must match
 * its x values and height.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/MarkerGeometry.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// The cross product of a-b and a-point: its sign tells the side of the edge the point is on, and 0
// means on the edge's line.
float TriangleSide(MarkerPoint a, MarkerPoint b, MarkerPoint c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

MarkerKind MarkerKindAt(std::size_t index)
{
    return static_cast<MarkerKind>(index);
}

MarkerKind HandleUnder(const MarkerHitScene& scene, MarkerPoint point)
{
    // Where handles overlap, the lower index wins, so sample markers come before loop markers.
    for (std::size_t k = 0; k < kMarkerCount; ++k) {
        const bool loop = k >= IndexOf(MarkerKind::loopStart);
        if ((!loop || scene.loopShown) && Contains(scene.handles[k], point))
            return MarkerKindAt(k);
    }
    return MarkerKind::none;
}

MarkerKind LineNear(const MarkerHitScene& scene, MarkerPoint point)
{
    const bool lower = scene.loopShown && point.y > scene.height / 2.0f;
    const std::size_t first = lower ? IndexOf(MarkerKind::loopStart) : IndexOf(MarkerKind::sampleStart);
    // The first line within reach wins, not the nearest: at height 100 and ratio 0.15, reach is
    // under 15 pixels on either side.
    for (std::size_t k = first; k < first + 2; ++k)
        if (std::fabs(scene.x[k] - point.x) < scene.height * scene.ratio)
            return MarkerKindAt(k);
    return MarkerKind::none;
}

// The difference is signed, so a marker left of the other also counts as close.
bool WithinPullDistance(float from, float to)
{
    return to - from <= 1.5f;
}

MarkerKind PullApart(const MarkerHitScene& scene, MarkerKind found)
{
    const auto x = [&](MarkerKind kind) { return scene.x[IndexOf(kind)]; };
    if (found == MarkerKind::sampleStart &&
        WithinPullDistance(x(MarkerKind::sampleStart), x(MarkerKind::sampleEnd)) &&
        x(MarkerKind::sampleStart) == 0.0f)
        return MarkerKind::sampleEnd;
    // A loop start squeezed between the start and the loop end has hardly any room to move, so the
    // loop end is grabbed instead.
    if (found == MarkerKind::loopStart &&
        WithinPullDistance(x(MarkerKind::sampleStart), x(MarkerKind::loopStart)) &&
        WithinPullDistance(x(MarkerKind::loopStart), x(MarkerKind::loopEnd)))
        return MarkerKind::loopEnd;
    return found;
}

}  // namespace

MarkerTriangle BuildHandle(MarkerKind kind, float x, float height, float ratio, bool fullLoopShape)
{
    const float size = ratio * height;
    const bool start = kind == MarkerKind::sampleStart || kind == MarkerKind::loopStart;
    const float tip = start ? x + size : x - size;
    if (kind == MarkerKind::sampleStart || kind == MarkerKind::sampleEnd)
        return {MarkerPoint{x, size}, MarkerPoint{tip, size / 2.0f}, MarkerPoint{x, 0.0f}};
    // At height 100 and ratio 0.2 the tip is at 90 for the full shape and at 100 for the half one.
    const float tipY = fullLoopShape ? (1.0f - ratio / 2.0f) * height : height;
    return {MarkerPoint{x, (1.0f - ratio) * height}, MarkerPoint{x, height}, MarkerPoint{tip, tipY}};
}

bool Contains(const MarkerTriangle& triangle, MarkerPoint point)
{
    const float a = TriangleSide(triangle[0], triangle[1], point);
    const float b = TriangleSide(triangle[1], triangle[2], point);
    const float c = TriangleSide(triangle[2], triangle[0], point);
    // Both signs are accepted because start and end handles mirror each other and so wind in
    // opposite directions.
    return (a >= 0.0f && b >= 0.0f && c >= 0.0f) || (a <= 0.0f && b <= 0.0f && c <= 0.0f);
}

MarkerKind HitTestMarker(const MarkerHitScene& scene, MarkerPoint point)
{
    MarkerKind found = HandleUnder(scene, point);
    if (found == MarkerKind::none)
        found = LineNear(scene, point);
    return PullApart(scene, found);
}

}  // namespace Velmara::JuceVelmaraLib
