/*
 * Does the arithmetic behind the curve previews without drawing anything: snapping indices to a
 * grid, turning values into pixel heights, building trails and dots from position history, and
 * ageing the points a tracked position has passed. Results give x as a curve index and leave the
 * scaling to the width to the caller. TrackingAges is the one part that keeps state between calls;
 * its ages and direction are then passed to TrackingStops, which turns them into gradient stops.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveViewModel.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib::CurveView {
namespace {

// Must agree with the factor by which CurveSmallView derives the history length from the block
// size.
constexpr int kRows = 32;

// Needs a count of at least 1, because std::clamp requires a lower bound not above the upper one;
// callers rule out empty vectors first.
int Clamped(int i, std::size_t count)
{
    return std::clamp(i, 0, static_cast<int>(count) - 1);
}

// x keeps the true index while the value comes from the quantized one, so a coarser grid gives
// flat steps without moving points sideways.
Point At(const std::vector<float>& curve, int index, float step, float height)
{
    const int i = Clamped(index, curve.size());
    return {static_cast<float>(i),
            CurveY(curve[static_cast<std::size_t>(Clamped(Quantize(i, step), curve.size()))], height)};
}

}  // namespace

int QuantizationDivisor(int index)
{
    constexpr int kDivisors[] = {16, 12, 8, 6, 4, 3, 2};
    return index >= 1 && index <= 7 ? kDivisors[index - 1] : 0;
}

// The divisors in the table above all divide 48, so the steps are whole numbers: 16 gives 3 and 2
// gives 24.
float QuantizationStep(int divisor)
{
    return divisor > 0 ? 48.0f / static_cast<float>(divisor) : 1.0f;
}

// Rounds down to a multiple of the step: 10 with step 3 gives 9. The minimum of 1 avoids a
// division by zero for steps below 1.
int Quantize(int i, float step)
{
    const int whole = std::max(static_cast<int>(step), 1);
    return static_cast<int>(static_cast<float>(i / whole) * step);
}

// Value 1 is the top, 0 the middle and -1 the bottom: 0.5 at height 100 gives 25. Values outside
// that range stick to the edge.
float CurveY(float value, float height)
{
    return std::clamp(std::trunc((1.0f - value) * height * 0.5f), 0.0f, height);
}

Polyline CurvePoints(const std::vector<float>& curve, float step, float height)
{
    Polyline points;
    if (curve.empty())
        return points;
    // Index 0 is added again by the loop, so 21 values give 22 points and even a single value
    // yields a line of two.
    points.push_back({0.0f, CurveY(curve.front(), height)});
    for (int i = 0; i < static_cast<int>(curve.size()); ++i)
        points.push_back(At(curve, i, step, height));
    return points;
}

namespace {

// Row r's dot and its stretches between history steps, into the trails.
void AddRow(Remanence& remanence, const std::vector<float>& rows, int r, int steps,
            const std::vector<float>& curve, float step, float height)
{
    // Rows lie one after another with `steps` values each, and positions are truncated to whole
    // indices.
    const auto value = [&](int j) { return static_cast<int>(rows[static_cast<std::size_t>(r * steps + j)]); };
    int p = value(0);
    // A first position of 0 or -1 skips the whole row, leaving neither dot nor trail.
    if (p == 0 || p == -1)
        return;
    remanence.dots.push_back(At(curve, p, step, height));
    for (int j = 1; j < steps; ++j) {
        const int a = value(j);
        // A stretch is followed only towards lower or equal indices: from 5 to 3 it holds 5, 5, 4,
        // 3. If the next position is higher, the line is that single point, so no stroke crosses
        // the curve at a jump.
        Polyline line{At(curve, a > p ? a : p, step, height)};
        for (int k = p; a <= p && k >= a; --k)
            line.push_back(At(curve, k, step, height));
        remanence.trails[static_cast<std::size_t>(j)].push_back(std::move(line));
        p = a;
    }
}

}  // namespace

Remanence BuildRemanence(const std::vector<float>& rows, int steps, const std::vector<float>& curve,
                         float step, float height)
{
    Remanence remanence;
    // The size check lets AddRow index the rows without further tests, and trails must have its
    // full size before the first row is added.
    if (steps <= 0 || curve.empty() || rows.size() < static_cast<std::size_t>(kRows * steps))
        return remanence;
    remanence.trails.resize(static_cast<std::size_t>(steps));
    for (int r = 0; r < kRows; ++r)
        AddRow(remanence, rows, r, steps, curve, step, height);
    return remanence;
}

void TrackingAges::Resize(int points)
{
    mAges.assign(static_cast<std::size_t>(std::max(points, 0)), 0);
    mIndex = 0;
}

// Both ends are included and may come in either order; indices outside the curve are clamped.
void TrackingAges::Rejuvenate(int from, int to)
{
    for (int i = std::min(from, to); i <= std::max(from, to); ++i)
        mAges[static_cast<std::size_t>(Clamped(i, mAges.size()))] = 0;
}

void TrackingAges::Update(float value)
{
    if (mAges.empty())
        return;
    // Ageing comes first, so the points passed in this update end at 0 rather than 1.
    for (int& age : mAges)
        age = std::min(age + 1, kOldest);
    float t = value;
    // The direction is coded as an offset of 100 on a position in -1 to 1. With 21 points, 100.5
    // means to the right at 0.5, index 15, and -99.5 means to the left at the same index.
    mDirection = value > 50.0f ? 1 : (value < -50.0f ? -1 : 0);
    t -= static_cast<float>(mDirection) * 100.0f;
    const float halfSpan = static_cast<float>(mAges.size() - 1) * 0.5f;
    const int g = Clamped(static_cast<int>(std::lround((t + 1.0f) * halfSpan)), mAges.size());
    const int last = static_cast<int>(mAges.size()) - 1;
    if (mDirection == 0)
        std::fill(mAges.begin(), mAges.end(), 0);
    else if ((mDirection > 0 && g < mIndex) || (mDirection < 0 && g > mIndex)) {
        // The position wrapped round an end. Moving right from 18 to 2 among 21 points refreshes
        // 18 to 20, then 0 to 2.
        Rejuvenate(mIndex, mDirection > 0 ? last : 0);
        Rejuvenate(mDirection > 0 ? 0 : last, g);
    } else
        Rejuvenate(mIndex, g);
    mIndex = g;
}

// Fades linearly from 255 at age 0 to 0 at age 100; age 20 gives 204.
int AgeAlpha(int age)
{
    const float a = static_cast<float>(age) * 0.01f;
    if (a >= 1.0f)
        return 0;
    if (a <= 0.0f)
        return 255;
    return static_cast<int>(std::lround(255.0f - static_cast<float>(age) * 2.55f));
}

namespace {

// The walk along the ages in the direction of travel: a stop where the profile starts to fall, one
// every 11 points while it falls, and both ends of every rise.
class StopWalk {
public:
    StopWalk(const std::vector<int>& ages, std::vector<std::pair<float, int>>& stops)
        : mAges(ages), mStops(stops)
    {}
    void Step(int i, int next)
    {
        if (!mFalling && Age(next) < Age(i)) {
            Stop(i, Age(i));
            mRun = 0;
            mFalling = true;
        } else if (mRun > 10 && Age(next) < Age(i)) {
            Stop(i, Age(next));
            mRun = 0;
        }
        // A rise gets stops on both neighbours, so the brightness drops within one point. For ages
        // 3, 2, 1, 0, 80 these are alpha 255 at 0.6 and 51 at 0.8.
        if (Age(i) < Age(next)) {
            Stop(i, Age(i));
            Stop(next, Age(next));
            mRun = 0;
            mFalling = false;
        }
        ++mRun;
    }

private:
    int Age(int i) const { return mAges[static_cast<std::size_t>(i)]; }
    void Stop(int i, int age)
    {
        // Divides by the count, not the count less one, as CurveSmallView does when it scales the
        // curve, so stops line up with their points.
        mStops.emplace_back(static_cast<float>(i) / static_cast<float>(mAges.size()), AgeAlpha(age));
    }

    const std::vector<int>& mAges;
    std::vector<std::pair<float, int>>& mStops;
    int mRun = 0;
    bool mFalling = false;
};

}  // namespace

std::vector<std::pair<float, int>> TrackingStops(const std::vector<int>& ages, int direction)
{
    std::vector<std::pair<float, int>> stops;
    const int n = static_cast<int>(ages.size());
    if (direction == 0 || n < 2)
        return stops;
    StopWalk walk(ages, stops);
    // The walk ends one point early because Step also reads the next one.
    const int first = direction > 0 ? 0 : n - 1, end = direction > 0 ? n - 1 : 0;
    for (int i = first; i != end; i += direction)
        walk.Step(i, i + direction);
    return stops;
}

}  // namespace Velmara::JuceVelmaraLib::CurveView
