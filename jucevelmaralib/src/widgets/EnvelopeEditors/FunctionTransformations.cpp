/*
 * Edits the point list mPoints as a whole: shifting it round the 0 to 1 range, mirroring,
 * duplicating and drawing columns with steep sides. The list has to stay ordered by x, and
 * neighbours with equal x form a vertical step, so their order carries meaning. DrawColumn turns a
 * column into insertions that pass through InsertPoints, MetPoint and InsertOne, and hands back
 * the indices of the new points. SetColumnLevel changes the level of points already there without
 * inserting.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/FunctionPoints.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

// Coordinates this close count as equal, so rounding does not add a second point at a place
// already taken.
constexpr float kTolerance = 0.000001f;

bool Near(float a, float b)
{
    return std::abs(a - b) <= kTolerance;
}

float ShiftStep(unsigned divisions, bool backward)
{
    // Eight divisions give a step of 0.125; 3 is treated as 6 and 0 to 2 as 4, which also rules
    // out a division by zero.
    const unsigned d = divisions == 3 ? 6 : divisions < 3 ? 4 : divisions;
    const float step = 1.0f / static_cast<float>(d);
    return backward ? -step : step;
}

// Moves x by the step, wrapping it back into 0 .. 1; answers the wrap (+1 above 1, -1 below 0).
int MoveAround(float& x, float step)
{
    x += step;
    // Exactly 1 does not wrap: 0.75 plus 0.25 stays at the right edge, while 1 plus 0.25 comes
    // back as 0.25.
    if (x > 1.0f) {
        x -= 1.0f;
        return 1;
    }
    if (x < 0.0f) {
        x += 1.0f;
        return -1;
    }
    return 0;
}

std::pair<float, float> ColumnShape(float level, ColumnKind kind)
{
    switch (kind) {
        case ColumnKind::RampUp:
            return {0.0f, level};
        case ColumnKind::RampDown:
            return {level, 0.0f};
        case ColumnKind::Flat:
            break;
    }
    return {level, level};
}

void AddUnlessListed(std::vector<FunctionInsertion>& items, FunctionInsertion item)
{
    const bool listed =
        std::ranges::any_of(items, [&](const auto& i) { return i.x == item.x && i.y == item.y; });
    if (!listed)
        items.push_back(item);
}

// Records an insertion at `index`: the indices recorded before it at or after it move up.
void Record(std::vector<std::size_t>& added, long index)
{
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(index);
    // Insertions at 1, 2, 2 and 3 leave 1, then 1 2, then 1 3 2, then 1 4 2 3.
    for (std::size_t& i : added)
        i += i >= at ? 1 : 0;
    added.push_back(at);
}

}  // namespace

int FunctionPoints::Shift(bool backward)
{
    if (!edgeContinuity || mPoints.empty())
        return 0;
    const float step = ShiftStep(horizontalDivisions, backward);
    std::vector<ShiftedPoint> shifted;
    int wraps = 0;
    for (const FunctionPoint& point : mPoints) {
        // Points at 0 and at 1 land on the same x after the step; the mark lets ShiftOrder put the
        // one from the right edge first.
        shifted.push_back({point, point.x >= 1.0f});
        wraps += MoveAround(shifted.back().point.x, step);
    }
    ShiftOrder(std::move(shifted));
    return wraps;
}

void FunctionPoints::ShiftOrder(std::vector<ShiftedPoint> shifted)
{
    std::ranges::stable_sort(shifted, [](const ShiftedPoint& a, const ShiftedPoint& b) {
        return a.point.x < b.point.x || (a.point.x == b.point.x && a.marked && !b.marked);
    });
    // Writes over the existing elements, so shifted must hold exactly as many points as mPoints.
    std::ranges::transform(shifted, mPoints.begin(), &ShiftedPoint::point);
}

// Bends are copied first because they are overwritten in place. With four points the new bends 0
// to 3 come from the old 2, 1, 0 and 3, negated; the extra n in the index keeps the unsigned sum
// from dropping below zero.
void FunctionPoints::MirrorHorizontal()
{
    const std::size_t n = mPoints.size();
    std::vector<float> bends;
    for (const FunctionPoint& point : mPoints)
        bends.push_back(point.bend);
    MirrorOrder();
    // The new segment i runs backwards over the old segment before the point now at i.
    for (std::size_t i = 0; i < n; ++i)
        mPoints[i].bend = LimitBend(-bends[(2 * n - 2 - i) % n]);
}

void FunctionPoints::MirrorOrder()
{
    for (FunctionPoint& point : mPoints)
        point.x = 1.0f - point.x;
    std::ranges::reverse(mPoints);
}

void FunctionPoints::MirrorVertical()
{
    for (FunctionPoint& point : mPoints)
        point.y = 1.0f - point.y;
}

void FunctionPoints::Duplicate()
{
    for (FunctionPoint& point : mPoints)
        point.x *= 0.5f;
    // The loop below runs over a copy because inserting changes mPoints. Points at 0, 0.5 and 1
    // become 0, 0.25, 0.5 followed by 0.5, 0.75, 1.
    const std::vector<FunctionPoint> halved = mPoints;
    const float lastHalved = halved.empty() ? 0.0f : halved.back().x;
    for (const FunctionPoint& point : halved)
        InsertNormalisedPoint(std::max(point.x + 0.5f, lastHalved), point.y, point.bend, false);
}

std::vector<std::size_t> FunctionPoints::DrawColumn(float x0, float x1, float level, ColumnKind kind)
{
    const auto [a, b] = ColumnShape(level, kind);
    std::vector<std::size_t> added;
    if (mPoints.size() <= 1) {
        const float d = mPoints.empty() ? 0.0f : mPoints.front().y;
        mPoints.clear();
        for (const FunctionPoint& p : {FunctionPoint{x0, d}, {x0, a}, {x1, b}, {x1, d}})
            Record(added, static_cast<long>(InsertNormalisedPoint(p.x, p.y, 0.0f, false)));
        std::ranges::sort(added);
        return added;
    }
    // Both curve values are read before anything is inserted. On a flat curve at 0.5, a flat
    // column of 0.8 from 0.25 to 0.5 yields (0.25, 0.5), (0.25, 0.8), (0.5, 0.8), (0.5, 0.5): the
    // column's own points end up on the inside.
    std::vector<FunctionInsertion> items{{x0, LinearValueAt(x0), true}, {x1, LinearValueAt(x1), false}};
    AddUnlessListed(items, {x0, a, true});
    AddUnlessListed(items, {x1, b, false});
    return InsertPoints(items);
}

std::vector<std::size_t> FunctionPoints::InsertPoints(const std::vector<FunctionInsertion>& items)
{
    std::vector<std::size_t> added;
    for (const FunctionInsertion& item : items)
        Record(added, InsertOne(item));
    std::ranges::sort(added);
    return added;
}

// Finds the last point at or before the item's x when it goes after equal points, otherwise the
// first at or after it; -1 means there is none on that side.
long FunctionPoints::MetPoint(const FunctionInsertion& item) const
{
    if (item.afterEqual) {
        const auto q = std::ranges::find_if(mPoints.rbegin(), mPoints.rend(),
                                            [&](const auto& p) { return p.x <= item.x + kTolerance; });
        return static_cast<long>(mPoints.rend() - q) - 1;
    }
    const auto r = std::ranges::find_if(mPoints, [&](const auto& p) { return p.x >= item.x - kTolerance; });
    return r == mPoints.end() ? -1 : static_cast<long>(r - mPoints.begin());
}

long FunctionPoints::InsertOne(const FunctionInsertion& item)
{
    const long met = MetPoint(item);
    const auto insert = [&] {
        return static_cast<long>(InsertNormalisedPoint(item.x, item.y, 0.0f, !item.afterEqual));
    };
    if (met < 0)
        return insert();
    const auto at = static_cast<std::size_t>(met);
    const bool edge = item.afterEqual ? at == 0 : at + 1 == mPoints.size();
    FunctionPoint& point = mPoints[at];
    // At index 0 the subtraction wraps round, so beside may be used as an index only after edge is
    // ruled out.
    const std::size_t beside = item.afterEqual ? at - 1 : at + 1;
    if (!edge && Near(point.x, item.x) && Near(mPoints[beside].x, item.x)) {
        point.y = item.y;  // a vertical step already there moves
        return -1;
    }
    return edge && Near(point.x, item.x) && Near(point.y, item.y) ? -1 : insert();
}

void FunctionPoints::SetColumnLevel(float x0, float x1, float level, ColumnKind kind)
{
    // A ramp's zero end is left alone: the left one for RampUp, the right one for RampDown.
    if (kind != ColumnKind::RampUp) {
        const auto q = std::ranges::find_if(mPoints.rbegin(), mPoints.rend(),
                                            [&](const auto& p) { return p.x <= x0 + kTolerance; });
        if (q != mPoints.rend())
            q->y = level;
    }
    if (kind != ColumnKind::RampDown) {
        const auto r = std::ranges::find_if(mPoints, [&](const auto& p) { return p.x >= x1 - kTolerance; });
        if (r != mPoints.end())
            r->y = level;
    }
}

float FunctionPoints::LinearValueAt(float x) const
{
    if (mPoints.empty())
        return 0.0f;
    const auto after = std::ranges::find_if(mPoints, [x](const auto& p) { return p.x > x; });
    // Treats the curve as a loop and ignores bends. With points (0.25, 0) and (0.75, 1), x = 0
    // takes the last point as (-0.25, 1) and gives 0.5.
    FunctionPoint left = after == mPoints.begin() ? mPoints.back() : *(after - 1);
    FunctionPoint right = after == mPoints.end() ? mPoints.front() : *after;
    if (after == mPoints.begin())
        left.x -= 1.0f;
    if (after == mPoints.end())
        right.x += 1.0f;
    // Happens with points at both 0 and 1 when x is 1; dividing would be by zero.
    if (right.x == left.x)
        return left.y;
    return left.y + (right.y - left.y) * (x - left.x) / (right.x - left.x);
}

}  // namespace Velmara::JuceVelmaraLib
