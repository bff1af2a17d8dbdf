/*
 * Inserts and removes envelope points in fixed-size parallel arrays and does the small sums that
 * multi-point editors need. Point i owns entry i of the four point arrays and curves[i] belongs to
 * the segment from point i to i + 1, so a shift has to move all five. With relative x values the
 * next point is corrected once the new x is written after OpenSlot, but before CloseSlot, while
 * the removed x still exists.
 */
#include "jucevelmaralib/src/widgets/EnvelopeEditors/EnvelopePoints.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

// Runs from the top so that a value is copied before it is overwritten; slot `from` keeps its old
// value.
void MoveUp(std::vector<float>& values, int from, int last)
{
    for (int i = last; i > from; --i)
        values[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(i - 1)];
}

// Runs from the bottom for the same reason; slot `last` keeps a stale copy.
void MoveDown(std::vector<float>& values, int from, int last)
{
    for (int i = from; i < last; ++i)
        values[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(i + 1)];
}

}  // namespace

EnvelopePoints::EnvelopePoints(int maxPoints)
{
    if (maxPoints < 2)
        throw std::logic_error("BasicMultiPointEnvelopEditor needs at least 2 points");
    const auto slots = static_cast<std::size_t>(maxPoints);
    x.assign(slots, 0.0f);
    y.assign(slots, 0.0f);
    randomX.assign(slots, 0.0f);
    randomY.assign(slots, 0.0f);
    curves.assign(slots - 1, 0.5f);
}

bool EnvelopePoints::OpenSlot(int index, bool hasTension)
{
    if (IsFull() || index < 0 || index > count)
        return false;
    ++count;
    for (std::vector<float>* values : {&x, &y, &randomX, &randomY})
        MoveUp(*values, index, count - 1);
    // The count has already grown, so count - 2 is the last segment in use. The new point's
    // segment starts with a copy of the curve that stood at `index`.
    MoveUp(curves, index, count - 2);
    if (!hasTension)
        std::fill(curves.begin(), curves.end(), 0.5f);
    x[static_cast<std::size_t>(index)] = 0.0f;
    y[static_cast<std::size_t>(index)] = 0.0f;
    randomX[static_cast<std::size_t>(index)] = 0.0f;
    randomY[static_cast<std::size_t>(index)] = 0.0f;
    return true;
}

void EnvelopePoints::KeepNextAfterInsert(int index, XKeeping keeping)
{
    if (index < 0 || index + 1 >= count)
        return;
    float& next = x[static_cast<std::size_t>(index + 1)];
    const float added = x[static_cast<std::size_t>(index)];
    // With rates, a new point at 0.7 before a next rate of 0.2 takes 0.3 of the old distance 0.8;
    // 0.5 is left, and 1 - 0.7 + 0.2 = 0.5.
    if (keeping == XKeeping::Distance)
        next -= added;
    else if (keeping == XKeeping::Rate)
        next = std::clamp(1.0f - added + next, 0.0f, 1.0f);
}

void EnvelopePoints::KeepNextBeforeRemove(int index, XKeeping keeping)
{
    if (index < 0 || index + 1 >= count)
        return;
    float& next = x[static_cast<std::size_t>(index + 1)];
    const float removed = x[static_cast<std::size_t>(index)];
    if (keeping == XKeeping::Distance)
        next += removed;
    else if (keeping == XKeeping::Rate)
        next = std::clamp(next - (1.0f - removed), 0.0f, 1.0f);
}

bool EnvelopePoints::CloseSlot(int index)
{
    if (count <= minPoints || index < 0 || index >= count)
        return false;
    for (std::vector<float>* values : {&x, &y, &randomX, &randomY})
        MoveDown(*values, index, count - 1);
    MoveDown(curves, index, count - 2);
    --count;
    return true;
}

int SegmentIndexAt(const std::vector<int>& centres, int x)
{
    if (centres.empty())
        return -1;
    // Strictly greater: a pixel on a centre belongs to the segment that starts there, and one left
    // of the first centre gives -1.
    const auto right = std::upper_bound(centres.begin(), centres.end(), x);
    if (right == centres.end())
        return static_cast<int>(centres.size()) - 1;
    return static_cast<int>(right - centres.begin()) - 1;
}

int GridColumnsForSize(double size)
{
    constexpr int kColumns[] = {128, 64, 32};
    return kColumns[std::clamp(static_cast<int>(size * 3.0), 0, 2)];
}

float SnapToGrid(float cells, float magnetism)
{
    const float nearest = std::round(cells);
    // The comparison is strict, so a magnetism of 0 leaves the position alone.
    return std::abs(nearest - cells) < magnetism ? nearest : cells;
}

float BendOfCurve(float curve, float maxTension)
{
    return maxTension * (2.0f * curve - 1.0f);
}

float CurveOfBend(float bend, float maxTension)
{
    return maxTension == 0.0f ? 0.0f : (bend + maxTension) / (2.0f * maxTension);
}

float DiscreteValue(int index, int items)
{
    if (items <= 1)
        return 0.0f;
    return std::clamp(static_cast<float>(index) / static_cast<float>(items - 1), 0.0f, 1.0f);
}

}  // namespace Velmara::JuceVelmaraLib
