/*
 * Checks the sample reductions on small inputs whose results can be worked out by hand: the
 * extremes scan against the standard library, windows inside and beyond the sample, interpolation,
 * bars and the outline. Ramps make every frame's value distinct, so a column's extremes reveal
 * exactly which frames it covered. Constant columns with a single outlier do the same for bars.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/SampleReduction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

// Values rise from 0 by 1 / frames, so the minimum of a range is its first frame and the maximum
// its last.
std::vector<float> Ramp(int frames)
{
    std::vector<float> ramp(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        ramp[static_cast<std::size_t>(i)] = static_cast<float>(i) / static_cast<float>(frames);
    return ramp;
}

TEST(SampleReduction, TheExtremesAreFoundWhereverTheyLieInBlocksOrTheTail)
{
    // Size 21 needs two blocks of eight, one of four and a single sample; the smaller sizes leave
    // out one or more of these stages.
    for (std::size_t size = 1; size <= 21; ++size)
        for (std::size_t at = 0; at < size; ++at) {
            std::vector<float> samples(size, 0.25f);
            samples[at] = -3.0f;
            // The high value mirrors the low one. In the middle of an odd size both fall on one
            // sample, and the max with 0 lifts the -3 so that it still ends as the peak, 2.
            samples[size - 1 - at] = std::max(samples[size - 1 - at], 0.0f) + 2.0f;
            const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
            const MinMax found = ScanMinMax(samples.data(), samples.data() + size);
            EXPECT_EQ(found.minimum, *low) << size << " " << at;
            EXPECT_EQ(found.maximum, *high) << size << " " << at;
        }
}

TEST(SampleReduction, AWindowIsReducedToColumnsOverItsOwnFrames)
{
    const std::vector<float> ramp = Ramp(4000);
    const std::vector<WaveformColumn> columns = ReduceToColumns(ramp.data(), ramp.size(), 0.5, 0.75, 100.0f);
    ASSERT_EQ(columns.size(), 100u);
    for (std::size_t j = 0; j < columns.size(); ++j) {
        EXPECT_EQ(columns[j].x, static_cast<float>(j));
        // 1000 visible frames over 100 columns are 10 each, so column j runs from frame 2000 + 10j
        // to 2009 + 10j.
        EXPECT_EQ(columns[j].minimum, ramp[2000 + 10 * j]) << j;
        EXPECT_EQ(columns[j].maximum, ramp[2009 + 10 * j]) << j;
    }
}

TEST(SampleReduction, ColumnsBeyondTheSampleHaveNoFrames)
{
    const std::vector<float> ramp = Ramp(1000);
    // From 0.9 the window covers frames 900 to 1400 and its last columns lie past the end; from
    // -0.4 it covers -400 to 100 and its first columns lie before the start.
    for (const double start : {0.9, -0.4}) {
        const std::vector<WaveformColumn> columns =
            ReduceToColumns(ramp.data(), ramp.size(), start, start + 0.5, 50);
        ASSERT_EQ(columns.size(), 50u);
        const WaveformColumn& outside = start > 0 ? columns.back() : columns.front();
        EXPECT_EQ(outside.minimum, FLT_MAX) << start;
        EXPECT_EQ(outside.maximum, -FLT_MAX) << start;
    }
}

TEST(SampleReduction, FewerFramesThanColumnsAreInterpolatedWithSilenceOutside)
{
    const std::vector<float> ones(10, 1.0f);
    EXPECT_FLOAT_EQ(InterpolateAt(ones.data(), ones.size(), 4.5f), 1.0f);
    EXPECT_FLOAT_EQ(InterpolateAt(ones.data(), ones.size(), 3.0f), 1.0f);
    // With 0, 1, 1, 1 as the four neighbours, the step up from silence makes the curve overshoot
    // by 0.0625 halfway.
    EXPECT_FLOAT_EQ(InterpolateAt(ones.data(), ones.size(), 0.5f), 1.0625f)
        << "the frame before the first is 0";

    // Ten frames over 100 columns give a step of 0.1, so the columns are interpolated, and column
    // 45 is near frame 4.5, where all four neighbours are 1.
    const std::vector<WaveformColumn> columns = ReduceToColumns(ones.data(), ones.size(), 0.0, 1.0, 100.0f);
    ASSERT_EQ(columns.size(), 100u);
    for (const WaveformColumn& column : columns)
        EXPECT_EQ(column.minimum, column.maximum);
    EXPECT_FLOAT_EQ(columns[45].minimum, 1.0f);
}

TEST(SampleReduction, NoColumnForAnEmptyWindowOrANarrowWidth)
{
    const std::vector<float> ramp = Ramp(100);
    // In turn: a window of no length, a width below one pixel, and a sample with no frames.
    EXPECT_TRUE(ReduceToColumns(ramp.data(), ramp.size(), 0.5, 0.5, 100).empty());
    EXPECT_TRUE(ReduceToColumns(ramp.data(), ramp.size(), 0.0, 1.0, 0.5f).empty());
    EXPECT_TRUE(ReduceToColumns(ramp.data(), 0, 0.0, 1.0, 100).empty());
}

std::vector<WaveformColumn> Columns(std::size_t count, float low, float high)
{
    std::vector<WaveformColumn> columns(count);
    for (std::size_t i = 0; i < count; ++i)
        columns[i] = {static_cast<float>(i), low, high};
    return columns;
}

TEST(SampleReduction, BarsOfSixWithFourBetweenCoverTenColumnsEach)
{
    std::vector<WaveformColumn> first = Columns(100, -0.1f, 0.1f);
    // Column 37 belongs to bar 3 (30 to 39) although it lies under the padding, past the six drawn
    // pixels.
    first[37].maximum = 0.5f;
    std::vector<WaveformColumn> second = Columns(100, -0.1f, 0.1f);
    // Column 42 falls in bar 4 and is lowered in the second channel alone, so only that bar's
    // lower edge may change.
    second[42].minimum = -0.75f;
    const std::vector<WaveformBar> bars = GroupIntoBars(first, second, 6.0f, 4.0f);
    ASSERT_EQ(bars.size(), 10u);
    for (std::size_t j = 0; j < bars.size(); ++j) {
        EXPECT_EQ(bars[j].firstColumn, 10 * j);
        EXPECT_EQ(bars[j].endColumn, 10 * j + 10);
    }
    EXPECT_EQ(bars[3].upper, 0.5f);
    EXPECT_EQ(bars[3].lower, -0.1f);
    EXPECT_EQ(bars[4].upper, 0.1f);
    EXPECT_EQ(bars[4].lower, -0.75f) << "the second channel widens the bar";
}

TEST(SampleReduction, BarsFitTheColumnsPlusOnePadding)
{
    EXPECT_TRUE(GroupIntoBars(Columns(4, 0, 0), {}, 6.0f, 4.0f).empty()) << "(4 + 4) / 10 bars";
    // (5 + 4) / 7 leaves one bar, whose pitch of 7 would run past the five columns.
    const std::vector<WaveformBar> last = GroupIntoBars(Columns(5, 0, 0), {}, 3.0f, 4.0f);
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].endColumn, 5u) << "the bar stops at the last column";
    // The pitch of 0.5 is raised to 1, giving 10.25 bars, cut to 10.
    EXPECT_EQ(GroupIntoBars(Columns(10, 0, 0), {}, 0.25f, 0.25f).size(), 10u) << "one pixel at least";
}

TEST(SampleReduction, TheOutlineRunsAlongTheTopAndBackAlongTheBottomAtLeastItsThicknessApart)
{
    // A loud column, a flat one and one without frames; the last two must come out at the same
    // heights.
    std::vector<WaveformColumn> columns = {{0, -0.5f, 0.5f}, {1, 0.0f, 0.0f}, {2, FLT_MAX, -FLT_MAX}};
    std::vector<float> vertices;
    BuildOutline(columns, {.offsetX = 10, .half = 40, .mid = 50, .minThickness = 4}, vertices);
    // Column 0 lies at 0.5 x 40 either side of 50, so 70 and 30; the others sit at 50 with the
    // lower edge pushed down to 46.
    EXPECT_THAT(vertices, ::testing::ElementsAre(10, 70, 11, 50, 12, 50,    // the top, left to right
                                                 12, 46, 11, 46, 10, 30));  // the bottom, back
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
