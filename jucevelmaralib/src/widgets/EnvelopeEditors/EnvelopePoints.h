#pragma once

#include <vector>

namespace Velmara::JuceVelmaraLib {

// What a point's x value is: its own position, its distance from the previous point, or a rate
// (a distance kept as 1 - distance).
enum class XKeeping { Absolute, Distance, Rate };

// The values of a multi-point envelope: a fixed number of point slots (x, y and random amounts,
// 0..1) and one curve value per segment (0.5 straight). Only the first `count` slots are in use.
struct EnvelopePoints {
    // Throws std::logic_error "BasicMultiPointEnvelopEditor needs at least 2 points" below 2 slots.
    explicit EnvelopePoints(int maxPoints);

    int Capacity() const { return static_cast<int>(x.size()); }
    bool IsFull() const { return count >= Capacity(); }
    // Makes slot `index` free: the entries from it move up one and the count grows; the curves
    // from it move up too (all 0.5 when `hasTension` is off). Nothing when full or index is outside
    // 0..count.
    bool OpenSlot(int index, bool hasTension);
    // Drops slot `index`: the entries above it move down one and the count shrinks. Nothing for an
    // index outside the points or at min points.
    bool CloseSlot(int index);

    // Keeps the points after a newly opened slot `index` in place: a distance loses the new point's
    // x; a rate r becomes 1 - x[index] + r, limited to 0..1. Nothing for the last point.
    void KeepNextAfterInsert(int index, XKeeping keeping);
    // Before slot `index` is dropped: the next distance gains x[index]; a rate r becomes
    // r - (1 - x[index]), limited to 0..1. Nothing for the last point.
    void KeepNextBeforeRemove(int index, XKeeping keeping);

    int count = 0;
    int minPoints = 2;
    std::vector<float> x, y, randomX, randomY;
    std::vector<float> curves;
};

// The segment under pixel x of points whose centres are `centres` (in x order): the first point
// right of x, minus 1; -1 without points; the last index when x is right of every centre.
int SegmentIndexAt(const std::vector<int>& centres, int x);

// The grid columns chosen by the "SetGridSize" slot: 128 below 1/3, 64 below 2/3, else 32.
int GridColumnsForSize(double size);

// A position in grid cells pulled onto the nearest line when it lies nearer than `magnetism`.
float SnapToGrid(float cells, float magnetism);

// The bend of a curve value (0..1, 0.5 straight) and back; 0 when the largest bend is 0.
float BendOfCurve(float curve, float maxTension);
float CurveOfBend(float bend, float maxTension);

// The normalised value that names item `index` of a discrete parameter of `items` values,
// limited to 0..1 (0 with one item).
float DiscreteValue(int index, int items);

}  // namespace Velmara::JuceVelmaraLib
