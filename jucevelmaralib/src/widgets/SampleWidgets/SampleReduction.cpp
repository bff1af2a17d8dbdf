/*
 * Reduces a window of samples to shapes a widget can paint. ReduceToColumns gives each pixel
 * column the extremes of its frames, or a point on an interpolated curve when frames are fewer
 * than columns; the columns then go to GroupIntoBars or BuildOutline. A column without frames
 * travels on as an inverted pair, minimum above maximum, which leaves a bar's extremes untouched
 * and which the outline recognises as silence. The functions share no state, so each result
 * depends on the arguments alone.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleReduction.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// Folds [first + from, first + count) in blocks of Lanes independent lanes (which the compiler
// keeps in vector registers) into the extremes; answers where the blocks ended.
template <std::size_t Lanes>
std::size_t ScanLanes(const float* first, std::size_t from, std::size_t count, MinMax& extremes)
{
    // The copies below read a whole block, so a shorter remainder is left for narrower lanes or
    // the caller's tail loop.
    if (from + Lanes > count)
        return from;
    float low[Lanes];
    float high[Lanes];
    std::copy_n(first + from, Lanes, low);
    std::copy_n(first + from, Lanes, high);
    // The first block has already seeded the lanes, so folding starts with the second.
    for (from += Lanes; from + Lanes <= count; from += Lanes)
        for (std::size_t k = 0; k < Lanes; ++k) {
            low[k] = std::min(low[k], first[from + k]);
            high[k] = std::max(high[k], first[from + k]);
        }
    extremes.minimum = std::min(extremes.minimum, *std::min_element(low, low + Lanes));
    extremes.maximum = std::max(extremes.maximum, *std::max_element(high, high + Lanes));
    return from;
}

// The index a position falls on, truncated and kept inside [0, count].
std::size_t IndexAt(float position, std::size_t count)
{
    // Written as a negation so that NaN also ends up at 0 and never reaches the cast, which would
    // be undefined for it.
    if (!(position > 0.0f))
        return 0;
    if (position >= static_cast<float>(count))
        return count;
    return std::min(static_cast<std::size_t>(position), count);
}

float SampleOrSilence(const float* samples, std::size_t count, double index)
{
    // The range is tested in double before the cast, so an index of -1 reads as silence rather
    // than wrapping round.
    return index >= 0.0 && index < static_cast<double>(count) ? samples[static_cast<std::size_t>(index)]
                                                              : 0.0f;
}

WaveformColumn ColumnOver(const float* samples, std::size_t from, std::size_t to)
{
    // The inverted pair is neutral for min and max, and the early return keeps an empty range away
    // from ScanMinMax, which reads its first sample.
    if (from >= to)
        return {0.0f, FLT_MAX, -FLT_MAX};
    const MinMax extremes = ScanMinMax(samples + from, samples + to);
    return {0.0f, extremes.minimum, extremes.maximum};
}

void Widen(WaveformBar& bar, const std::vector<WaveformColumn>& columns)
{
    // The second bound lets an empty or shorter second channel pass without being read out of
    // range.
    for (std::size_t c = bar.firstColumn; c < bar.endColumn && c < columns.size(); ++c) {
        bar.upper = std::max(bar.upper, columns[c].maximum);
        bar.lower = std::min(bar.lower, columns[c].minimum);
    }
}

}  // namespace

MinMax ScanMinMax(const float* first, const float* last)
{
    const auto count = static_cast<std::size_t>(last - first);
    MinMax extremes{*first, *first};
    // Each pass continues where the last one stopped: of 21 samples, the lanes of eight take 0 to
    // 15, the lanes of four 16 to 19, and the loop the last one.
    std::size_t at = ScanLanes<8>(first, 0, count, extremes);
    at = ScanLanes<4>(first, at, count, extremes);
    for (; at < count; ++at) {
        extremes.minimum = std::min(extremes.minimum, first[at]);
        extremes.maximum = std::max(extremes.maximum, first[at]);
    }
    return extremes;
}

float InterpolateAt(const float* samples, std::size_t frameCount, float m)
{
    if (!std::isfinite(m))
        return 0.0f;
    // b and c are the frames either side of m, a and d their outer neighbours, and t in [0, 1) is
    // the way from b to c.
    const double f = std::floor(m);
    const float t = m - static_cast<float>(f);
    const float a = SampleOrSilence(samples, frameCount, f - 1);
    const float b = SampleOrSilence(samples, frameCount, f);
    const float c = SampleOrSilence(samples, frameCount, f + 1);
    const float d = SampleOrSilence(samples, frameCount, f + 2);
    const float c0 = (c - a) / 2;
    const float c1 = (c + a) / 2 - b;
    const float c2 = 4.5f * (c - b) - 1.5f * (d - a);
    const float c3 = 2.5f * (d - a) - 7.5f * (c - b);
    const float c4 = 3 * (c - b) + a - d;
    // A fifth-degree polynomial that gives b at t = 0 and would reach c at t = 1. Its slopes there
    // are (c - a) / 2 and (d - b) / 2, so neighbouring pieces join without a kink.
    return b + t * (c0 + t * (c1 + t * (c2 + t * (c3 + t * c4))));
}

std::vector<WaveformColumn> ReduceToColumns(const float* samples, std::size_t frameCount, double start,
                                            double end, float width)
{
    const double visible = (end - start) * static_cast<double>(frameCount);
    // The negated tests also turn away NaN, and a width of at least 1 guarantees a column to
    // divide by.
    if (!(visible > 0.0) || !(width >= 1.0f))
        return {};
    const auto columns = static_cast<std::size_t>(width);
    // For 4000 frames from 0.5 to 0.75, 1000 are visible; over 100 columns the step is 10,
    // starting at frame 2000.
    const auto step = static_cast<float>(visible / static_cast<double>(columns));
    auto m = static_cast<float>(static_cast<double>(frameCount) * start);
    std::size_t from = IndexAt(m, frameCount);
    std::vector<WaveformColumn> result(columns);
    for (std::size_t j = 0; j < columns; ++j) {
        const std::size_t to = IndexAt(m + step, frameCount);
        // Below one frame per column some columns would hold no frame at all, so the curve's value
        // serves as both extremes.
        if (step < 1.0f) {
            const float value = InterpolateAt(samples, frameCount, m);
            result[j] = {0.0f, value, value};
        } else {
            result[j] = ColumnOver(samples, from, to);
        }
        // Set last, because both assignments above overwrite x with 0.
        result[j].x = static_cast<float>(j);
        // Handing the end on as the next start means no frame is skipped or counted twice between
        // columns.
        from = to;
        m += step;
    }
    return result;
}

std::vector<WaveformBar> GroupIntoBars(const std::vector<WaveformColumn>& first,
                                       const std::vector<WaveformColumn>& second, float width, float padding)
{
    const float pitch = std::max(width + padding, 1.0f);
    const auto columns = static_cast<float>(first.size());
    // The last bar needs no padding after it, hence the extra padding: 5 columns with width 3 and
    // padding 4 give 9 / 7, one bar.
    const float count = (columns + padding) / pitch;
    std::vector<WaveformBar> bars(count > 0.0f ? static_cast<std::size_t>(count) : 0);
    float low = 0.0f;
    float high = pitch;
    for (WaveformBar& bar : bars) {
        // The range spans the whole pitch, so peaks under the padding count too, and its end is
        // cut at the last column. The inverted extremes let the first column widened replace them.
        bar = {static_cast<std::size_t>(low), static_cast<std::size_t>(std::min(columns, high)), -FLT_MAX,
               FLT_MAX};
        Widen(bar, first);
        Widen(bar, second);
        low = high;
        high += pitch;
    }
    return bars;
}

void BuildOutline(const std::vector<WaveformColumn>& columns, const OutlineFrame& frame,
                  std::vector<float>& vertices)
{
    const std::size_t n = columns.size();
    vertices.resize(4 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const WaveformColumn& column = columns[i];
        const bool silent = column.minimum > column.maximum;
        const float upper = (silent ? 0.0f : column.maximum) * frame.half + frame.mid;
        // A thin column grows downwards only: silence at mid 50 with thickness 4 has its upper
        // edge at 50 and its lower at 46.
        const float lower =
            std::min((silent ? 0.0f : column.minimum) * frame.half + frame.mid, upper - frame.minThickness);
        const float x = frame.offsetX + column.x;
        // The lower edge is filled from the end, so with three columns, column 0 takes pairs 0 and
        // 5 and column 2 takes pairs 2 and 3.
        const std::size_t back = 2 * n - 1 - i;
        vertices[2 * i] = x;
        vertices[2 * i + 1] = upper;
        vertices[2 * back] = x;
        vertices[2 * back + 1] = lower;
    }
}

}  // namespace Velmara::JuceVelmaraLib
