/*
 * Turns a history of samples into one point per pixel column for a scrolling display.
 * SamplesPerColumn and PlanStreamRead decide how many samples to take so that only whole columns
 * arrive; Update then shifts the existing points left and computes just the new columns at the
 * right. Resize has to come first, as it stores the look and allocates the points that the other
 * methods index.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamColumns.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

unsigned SamplesPerColumn(float secondsShown, float rate, float width)
{
    if (width <= 0.0f)
        return 1;
    const auto samples = static_cast<float>(static_cast<unsigned>(secondsShown * rate));
    // 2 seconds at 48000 Hz over 400 pixels give 240. The minimum of 1 matters because
    // PlanStreamRead divides by the result.
    return std::max(1u, static_cast<unsigned>(samples / width));
}

StreamReadPlan PlanStreamRead(const std::vector<int>& available, unsigned samplesPerColumn)
{
    if (available.empty())
        return {};
    // The stream with the fewest samples sets the pace, so all of them advance together: 1000 and
    // 700 available at 240 per column give 480 samples, 2 columns.
    const auto smallest =
        static_cast<unsigned>(std::max(0, *std::min_element(available.begin(), available.end())));
    const unsigned samples = smallest - smallest % samplesPerColumn;
    return {samples, samples / samplesPerColumn};
}

void StreamColumns::Resize(const StreamColumnLook& look)
{
    mLook = look;
    mUpper.assign(look.width, Point{});
    // Without audio the lower points stay empty; Update skips them and Outline returns the upper
    // ones alone.
    mLower.assign(look.audio ? look.width : 0, Point{});
}

float StreamColumns::Map(float value) const
{
    // Bipolar values are centred: with height 200 and usable 180, -1, 0 and 1 map to 10, 100 and
    // 190.
    if (mLook.bipolar)
        return std::clamp(value, -1.0f, 1.0f) * mLook.usable / 2.0f + mLook.height / 2.0f;
    return std::clamp(value, 0.0f, 1.0f) * mLook.usable;
}

void StreamColumns::Update(const boost::circular_buffer<float>& history, unsigned pending)
{
    if (history.empty())
        return;
    const unsigned width = mLook.width;
    // Limiting to the width keeps width - pending from wrapping below zero and the rotation within
    // the vector.
    pending = std::min(pending, width);
    for (std::vector<Point>* points : {&mUpper, &mLower}) {
        if (points->empty())
            continue;
        // The oldest points move to the end, where Compute overwrites them; the rest shift left so
        // that x still equals the column.
        std::rotate(points->begin(), points->begin() + pending, points->end());
        for (Point& point : *points)
            point.x -= static_cast<float>(pending);
    }
    for (unsigned column = width - pending; column < width; ++column)
        Compute(history, column);
}

// A column's samples give its extremes (one sample or more per column) or an interpolated value.
void StreamColumns::Compute(const boost::circular_buffer<float>& history, unsigned column)
{
    const auto count = static_cast<float>(history.size());
    const float perColumn = count / static_cast<float>(mLook.width);
    const float t = static_cast<float>(column) * perColumn;
    float low = 0.0f, high = 0.0f;
    if (perColumn >= 1.0f) {
        const auto begin = static_cast<std::size_t>(t);
        const auto end = std::min(history.size(), static_cast<std::size_t>(t + perColumn));
        const auto [lo, hi] =
            std::minmax_element(history.begin() + static_cast<std::ptrdiff_t>(begin),
                                history.begin() + static_cast<std::ptrdiff_t>(std::max(end, begin + 1)));
        low = *lo;
        high = *hi;
    } else {
        const auto i = static_cast<long>(std::floor(t));
        const float x = t - static_cast<float>(i);
        const auto at = [&](long k) {
            return k < 0 || k >= static_cast<long>(history.size()) ? 0.0f
                                                                   : history[static_cast<std::size_t>(k)];
        };
        const float y0 = at(i - 1), y1 = at(i), y2 = at(i + 1), y3 = at(i + 2);
        const float c1 = 0.5f * (y2 - y0), c2 = 0.5f * (y0 + y2) - y1,
                    c3 = 4.5f * (y2 - y1) - 1.5f * (y3 - y0);
        const float c4 = 2.5f * (y3 - y0) - 7.5f * (y2 - y1), c5 = 3.0f * (y2 - y1) + y0 - y3;
        // Passes through the samples: x = 0 gives y1, and x = 1 would give y2. Neighbours outside
        // the history count as 0.
        low = high = y1 + x * (c1 + x * (c2 + x * (c3 + x * (c4 + x * c5))));
    }
    const auto fx = static_cast<float>(column);
    if (!mLook.audio) {
        const float value = mLook.value == ColumnValue::Min   ? low
                            : mLook.value == ColumnValue::Max ? high
                                                              : (low + high) * 0.5f;
        mUpper[column] = {fx, Map(value)};
        return;
    }
    // Including 0 joins each audio column to the centre line, and the lower edge stays at least
    // the thickness below, so silence is still visible.
    const float top = Map(std::max(high, 0.0f));
    mUpper[column] = {fx, top};
    mLower[column] = {fx, std::min(Map(std::min(low, 0.0f)), top - mLook.thickness)};
}

std::vector<StreamColumns::Point> StreamColumns::Outline() const
{
    // Upper points left to right, then lower ones right to left, so the outline runs around the
    // shape without crossing over.
    std::vector<Point> outline = mUpper;
    outline.insert(outline.end(), mLower.rbegin(), mLower.rend());
    return outline;
}

}  // namespace Velmara::JuceVelmaraLib
