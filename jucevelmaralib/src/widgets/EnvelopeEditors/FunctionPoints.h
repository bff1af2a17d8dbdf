#pragma once

#include <cstddef>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One point of a function on [0, 1]: its position (y upward) and the bend of the segment that
// leads from it to the next point (0 straight, +-1000 a step).
struct FunctionPoint {
    float x = 0.0f;
    float y = 0.0f;
    float bend = 0.0f;
};

// The stored form of a bend (0..1, 0.5 straight) and back; the range is 1000 whatever the
// editor's largest tension.
float CurveOfFunctionBend(float bend);
float FunctionBendOfCurve(float curve);

// The curve between (x0, y0) and (x1, y1) at x. Without tension mode: straight at bend 0, a step
// at |bend| >= 1000 (y0 when positive, y1 when negative), else exponential, kept between y0 and
// y1. With tension mode a cosine ease whose exponent grows with |bend| / maxTension. y0 when
// x1 == x0.
float FunctionCurveValue(float x0, float y0, float x1, float y1, float x, float bend, bool tensionMode,
                         float maxTension);

// An item to insert into a function; `afterEqual` places it after the points of equal x.
struct FunctionInsertion {
    float x = 0.0f;
    float y = 0.0f;
    bool afterEqual = true;
};

// Where a function is drawn: width x height pixels with a margin all round, y growing upward.
struct FunctionScreen {
    float width = 0.0f;
    float height = 0.0f;
    float margin = 0.0f;

    float DrawWidth() const { return width - 2.0f * margin; }
    float DrawHeight() const { return height - 2.0f * margin; }
    float PixelX(float x) const { return DrawWidth() * x + margin; }
    float PixelY(float y) const { return DrawHeight() * (1.0f - y) + margin; }
    // The normalised position of a pixel, limited to 0..1.
    float NormalisedX(float pixelX) const;
    float NormalisedY(float pixelY) const;
    // Pulls each axis onto the nearest of its grid lines when within 1/64 of the drawing width
    // (1/24 of its height).
    void Snap(float& pixelX, float& pixelY, unsigned horizontalDivisions, unsigned verticalDivisions) const;
};

// Kinds of column drawing: one level across, a ramp from 0 up to it, a ramp down from it to 0.
enum class ColumnKind { Flat, RampUp, RampDown };

// The points of a function editor in normalised coordinates, sorted by x (equal x forms a
// vertical step). With edge continuity the function is periodic: the last point's segment runs to
// the first point one period later; without it the first and last points stay on the edges.
// Operations given an index out of range do nothing.
class FunctionPoints {
public:
    const std::vector<FunctionPoint>& Points() const { return mPoints; }
    std::size_t Count() const { return mPoints.size(); }
    const FunctionPoint& operator[](std::size_t index) const { return mPoints[index]; }

    // Replaces every point, in stored order (no sorting, no clamping); bends limited.
    void SetPoints(std::vector<FunctionPoint> points);
    void Clear() { mPoints.clear(); }
    // The default function at `level`: one point at x 0.5 with edge continuity, else points at
    // 0 and 1 (at `lastLevel` for the last one).
    void SetDefault(float level, float lastLevel);

    // Inserts at a clamped position with a limited bend; `beforeEqual` places it before the
    // points of equal x, else after them. Answers the new index.
    std::size_t InsertNormalisedPoint(float x, float y, float bend, bool beforeEqual);
    // Without edge continuity the first and the last point are kept. Answers whether it removed.
    bool RemovePoint(std::size_t index);
    void SetPosition(std::size_t index, float x, float y);
    // Moves a point between its neighbours; without edge continuity the first and last points
    // keep their x on the edges. A single point moves freely.
    void MovePoint(std::size_t index, float x, float y);
    void SetBend(std::size_t index, float bend);

    // Moves every point one grid step forward (or backward), wrapping around the period; a point
    // that came from x >= 1 sorts before others at its new x. Answers the net number of wraps;
    // 0 and nothing moved without edge continuity or points.
    int Shift(bool backward);
    // x becomes 1 - x and the order is reversed; each segment takes the negated bend of the one
    // that now follows it, so mirroring twice restores the function.
    void MirrorHorizontal();
    void MirrorVertical();
    // Compresses the function into the first half and repeats it in the second.
    void Duplicate();
    // Makes the column x0..x1 a jump at x0, the shape of `kind` at `level` across it and a jump
    // back at x1. Answers the indices the new points have afterwards, ascending.
    std::vector<std::size_t> DrawColumn(float x0, float x1, float level, ColumnKind kind);
    // Inserts items with bend 0, merging into vertical steps already at their x (tolerance 1e-6).
    // Answers the indices the added points have afterwards, ascending.
    std::vector<std::size_t> InsertPoints(const std::vector<FunctionInsertion>& items);
    // Sets the level of the points that bound the column drawn by DrawColumn.
    void SetColumnLevel(float x0, float x1, float level, ColumnKind kind);
    // The function's value at x, linear between the neighbouring points of the period.
    float LinearValueAt(float x) const;

    bool edgeContinuity = true;
    bool tensionMode = false;
    float maxTension = 1000.0f;
    unsigned horizontalDivisions = 16;
    unsigned verticalDivisions = 1;

private:
    // A point moved by a shift, marked when its x was at least 1 before the move.
    struct ShiftedPoint {
        FunctionPoint point;
        bool marked = false;
    };
    // The order after a shift: by x, stably; at equal x a marked point before an unmarked one.
    void ShiftOrder(std::vector<ShiftedPoint> shifted);
    // The order after a mirror: x becomes 1 - x and each index count - 1 - index, so the list turns
    // round.
    void MirrorOrder();
    float LimitBend(float bend) const;
    // The point an item meets: after equal x the last at or left of it, before equal x the first
    // at or right of it; -1 when none.
    long MetPoint(const FunctionInsertion& item) const;
    // The index an item lands at, or -1 when it merged or was already there.
    long InsertOne(const FunctionInsertion& item);
    std::vector<FunctionPoint> mPoints;
};

}  // namespace Velmara::JuceVelmaraLib
