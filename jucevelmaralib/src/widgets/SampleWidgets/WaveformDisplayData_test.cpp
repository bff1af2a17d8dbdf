/*
 * Checks how a run of samples becomes something to draw, how that becomes stroke points, and how
 * the height grows in over time. The input is mostly a rising ramp, so the lowest and highest
 * sample of a column are its first and last, and the expected values can be indexed directly.
 * ComputeWaveformDisplay fills a WaveformDisplay either with a polyline or with an upper and a
 * lower value per column, depending on samples against pixels; StrokePoints and StrokesALine then
 * read that same struct. GrowInAnimation is tested on its own, tick by tick.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/WaveformDisplayData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

// From -2 to 2, beyond what is drawn on both sides.
std::vector<float> SteepRamp(int count)
{
    // The ramp divides by count - 1, so count must be at least 2. With 10 samples the step is 4/9.
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        samples[static_cast<std::size_t>(i)] = 4.0f * static_cast<float>(i) / static_cast<float>(count - 1) -
                                               2.0f;
    return samples;
}

// The expected drawn value: limited to -1 .. 1, then negated because y grows downwards. A sample
// of 1.6 shows as -1, at the top.
float Shown(float sample)
{
    return -std::clamp(sample, -1.0f, 1.0f);
}

TEST(WaveformDisplayData, MoreSamplesThanPixelsGiveOneNegatedStrokePerColumn)
{
    // 1010 samples over 101 pixels make 10 samples a column, and 100 columns rather than 101.
    const std::vector<float> samples = SteepRamp(1010);
    WaveformDisplay display;
    ComputeWaveformDisplay(samples, 0.0, 1.0, 101, display);
    ASSERT_FALSE(display.polyline);
    ASSERT_EQ(display.upper.size(), 100u);
    ASSERT_EQ(display.lower.size(), 100u);
    for (std::size_t u = 0; u < 100; ++u) {
        // A column also takes in the sample before it, so neighbouring strokes meet. Column 3
        // spans samples 29 to 39: the ramp's lowest, 29, gives lower and its highest, 39, gives
        // upper. Column 0 has no sample before it.
        const std::size_t from = u == 0 ? 0 : 10 * u - 1;  // one sample before the column
        EXPECT_EQ(display.lower[u], Shown(samples[from])) << u;
        EXPECT_EQ(display.upper[u], Shown(samples[std::min<std::size_t>(10 * u + 9, 1008)])) << u;
    }
}

TEST(WaveformDisplayData, ColumnsPastTheSamplesShowSilence)
{
    // The window starts at sample 505 and runs 505 samples past the end, at 10 samples a column.
    // Column 50 starts at sample 1005 and still holds sound; column 51 would start at 1015, beyond
    // the last sample, and shows 0.
    const std::vector<float> samples(1010, 0.5f);
    WaveformDisplay display;
    ComputeWaveformDisplay(samples, 0.5, 1.5, 101, display);
    ASSERT_EQ(display.upper.size(), 100u);
    EXPECT_EQ(display.upper[50], -0.5f);
    EXPECT_EQ(display.upper[51], 0.0f);
    EXPECT_EQ(display.lower[99], 0.0f);
}

TEST(WaveformDisplayData, FewerSamplesThanPixelsGiveALineReachingTheRightEdge)
{
    const std::vector<float> samples = SteepRamp(10);
    WaveformDisplay display;
    ComputeWaveformDisplay(samples, 0.0, 1.0, 100, display);
    ASSERT_TRUE(display.polyline);
    ASSERT_EQ(display.points.size(), 10u);
    // Ten samples over 100 pixels lie 10 pixels apart. The last point is left out here because it
    // is moved from x = 90 to 101, one past the width, so that the line leaves no gap at the right
    // edge.
    for (std::size_t k = 0; k + 1 < 10; ++k) {
        EXPECT_EQ(display.points[k].x, 10.0f * static_cast<float>(k));
        EXPECT_EQ(display.points[k].y, Shown(samples[k]));
    }
    EXPECT_EQ(display.points.back().x, 101.0f);
    EXPECT_TRUE(StrokesALine(display));
}

TEST(WaveformDisplayData, AtMostOneVisibleSampleIsAFlatLine)
{
    WaveformDisplay display;
    // A twentieth of 10 samples is half a sample, too little for a line between samples, so two
    // points at height 0 span the full width.
    ComputeWaveformDisplay(SteepRamp(10), 0.5, 0.55, 100, display);
    ASSERT_EQ(display.points.size(), 2u);
    EXPECT_EQ(display.points[0].x, 0.0f);
    EXPECT_EQ(display.points[1].x, 100.0f);
    EXPECT_EQ(display.points[1].y, 0.0f);
}

TEST(WaveformDisplayData, NothingToShowLeavesEveryRepresentationEmpty)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* what;
        std::vector<float> samples;
        double start;
        int width;
    };
    for (const Case& c : {Case{"no samples", {}, 0.0, 100}, Case{"no width", SteepRamp(1000), 0.0, 0},
                          Case{"a window that is not a number", SteepRamp(1000), nan, 100}}) {
        WaveformDisplay display;
        // A leftover point from an earlier computation: it must be gone afterwards, which shows
        // that the call clears the display even when it has nothing to compute.
        display.points = {{1, 1}};
        ComputeWaveformDisplay(c.samples, c.start, 1.0, c.width, display);
        EXPECT_TRUE(display.points.empty() && display.upper.empty() && display.lower.empty()) << c.what;
        EXPECT_TRUE(display.IsEmpty()) << c.what;
    }
}

TEST(WaveformDisplayData, ColumnStrokesGoOnePixelPastTheirExtremes)
{
    WaveformDisplay display;
    display.upper = {-0.5f};
    display.lower = {0.25f};
    // 40 scales the values and 50 is the centre row: 50 - 0.5 * 40 = 30 and 50 + 0.25 * 40 = 60,
    // each then moved one pixel outwards to 29 and 61. A column whose extremes coincide thus still
    // has a visible length.
    const std::vector<WaveformPoint> strip = StrokePoints(display, 40.0f, 50.0f);
    ASSERT_EQ(strip.size(), 2u);
    EXPECT_EQ(strip[0].y, 29.0f);
    EXPECT_EQ(strip[1].y, 61.0f);
    EXPECT_FALSE(StrokesALine(display));
}

TEST(WaveformDisplayData, TheGrowInRisesPastFullHeightAndSettlesOnItAtTheEleventhTick)
{
    GrowInAnimation growIn;
    // Before any Restart the animation stands at full height, so a waveform that is never animated
    // is drawn whole.
    EXPECT_EQ(growIn.GetAmplitude(), 1.0f);
    growIn.Restart();
    EXPECT_EQ(growIn.GetAmplitude(), 0.0f);
    std::vector<float> amplitudes;
    while (growIn.IsRunning()) {
        growIn.Tick();
        amplitudes.push_back(growIn.GetAmplitude());
    }
    // The first tick still gives 0, the eighth has already passed full height, and the eleventh
    // ends at exactly 1, not merely near it. A further Tick returns false and leaves the amplitude
    // alone.
    ASSERT_EQ(amplitudes.size(), 11u);
    EXPECT_EQ(amplitudes[0], 0.0f);
    EXPECT_NEAR(amplitudes[7], 1.013f, 0.001f);
    EXPECT_GT(*std::max_element(amplitudes.begin(), amplitudes.end()), 1.0f);
    EXPECT_EQ(amplitudes[10], 1.0f);
    EXPECT_FALSE(growIn.Tick());
    EXPECT_EQ(growIn.GetAmplitude(), 1.0f);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
