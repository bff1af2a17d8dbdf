/*
 * Checks the spectrum analysis through its public calls, mostly with synthetic tones whose level
 * or position is known beforehand. The usual order is to construct with settings, give the layout,
 * then the sample rate, since hop, axis and curves exist only once both are set. Samples then go
 * through a publisher's ring, and Pull turns them into levels that are read back at the point of a
 * frequency. Each test builds its own analysis, so no averages carry over between them.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/SpectrumAnalysis.h"

#include "jucevelmaralib/src/widgets/LiveDisplays/StreamPublisher.h"

#include "basictools/core/CException.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <numeric>
#include <thread>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Turns the check's outcome into a string: the exception's text, or empty when the settings are
// accepted. Only CException is caught, so another exception type fails the calling test instead of
// passing as a message.
std::string SettingsError(const SpectrumSettings& settings)
{
    try {
        CheckSpectrumSettings(settings, "Scope");
    } catch (const CException& error) {
        return error.what();
    }
    return {};
}

TEST(SpectrumSettings, BadWindowsAndOverlapsAreRefused)
{
    struct Case {
        const char* what;
        SpectrumSettings settings;
        const char* error;  // empty: accepted
    };
    const Case cases[] = {
        {"window 3000", {.windowSize = 3000}, "Scope: Parameter window-size-samples must be a power of two."},
        {"window 4096", {.windowSize = 4096}, ""},
        {"window 0", {.windowSize = 0}, "window-size-samples must lie between 2 and 131072"},
        {"window 2^18", {.windowSize = 1u << 18}, "window-size-samples must lie between 2 and 131072"},
        {"overlap 0", {.overlapFactor = 0.0f}, "overlap-factor must not be 0"},
        {"overlap and hop",
         {.overlapFactor = 4.0f, .hopMs = 10.0f},
         "Scope: hop-size and overlap-factor are exclusive."},
        {"overlap alone", {.overlapFactor = 4.0f}, ""},
    };
    for (const Case& c : cases) {
        // Every string contains the empty string, so HasSubstr would pass an accepted case even if
        // it threw; those cases need an exact comparison.
        if (std::string(c.error).empty())
            EXPECT_EQ(SettingsError(c.settings), "") << c.what;
        else
            EXPECT_THAT(SettingsError(c.settings), HasSubstr(c.error)) << c.what;
    }
}

TEST(SpectrumAnalysis, TheHopComesFromTheOverlapTheMillisecondsOrHalfTheWindow)
{
    struct Case {
        const char* what;
        SpectrumSettings settings;
        float rate;
        unsigned hop;
    };
    // The hop is kept between 1 and the window size. 4096 / 4 gives 1024 and 10 ms at 48 samples
    // per ms gives 480, while 100 ms would be 4800 samples and is cut to the window's 256. 256 /
    // 1000 and 0 ms both fall below one sample and are raised to 1, because a hop of 0 would never
    // advance.
    const Case cases[] = {
        {"neither", {.windowSize = 4096}, 48000.0f, 2048},
        {"overlap 4", {.windowSize = 4096, .overlapFactor = 4.0f}, 48000.0f, 1024},
        {"10 ms at 48 kHz", {.windowSize = 4096, .hopMs = 10.0f}, 48000.0f, 480},
        {"a hop longer than the window", {.windowSize = 256, .hopMs = 100.0f}, 48000.0f, 256},
        {"an overlap above N", {.windowSize = 256, .overlapFactor = 1000.0f}, 48000.0f, 1},
        {"0 ms", {.windowSize = 256, .hopMs = 0.0f}, 48000.0f, 1},
    };
    for (const Case& c : cases) {
        SpectrumAnalysis analysis(c.settings, 1);
        analysis.SetLayout(100, {});
        analysis.SetSampleRate(c.rate);
        EXPECT_EQ(analysis.GetHop(), c.hop) << c.what;
    }
}

TEST(SpectrumAnalysis, TheAveragingFollowsTheHopsDurationWhenNoHopIsGiven)
{
    SpectrumAnalysis analysis({.windowSize = 16384}, 1);
    analysis.SetLayout(100, {});
    analysis.SetSampleRate(48000.0f);
    // Without an overlap or hop, the hop is half the window: 8192 samples, about 170.7 ms. That is
    // longer than the 70 ms average, so the weight of a new frame comes out near 1, at about
    // 0.995.
    const float hopMs = 8192.0f / 48000.0f * 1000.0f;
    EXPECT_NEAR(analysis.GetAveraging(), 1.0f - std::exp(-2.2f / (70.0f / hopMs)), 1e-6);
}

TEST(SpectrumAnalysis, TheWindowFollowsTheRateByWholeOctavesAbove48k)
{
    SpectrumAnalysis analysis({.windowSize = 4096, .windowFollowsRate = true}, 1);
    analysis.SetLayout(100, {});
    analysis.SetSampleRate(48000.0f);
    EXPECT_EQ(analysis.GetFFTSize(), 4096u);
    // 96 kHz is one octave above 48 kHz, so the window doubles once and keeps its bin width of
    // about 11.7 Hz.
    analysis.SetSampleRate(96000.0f);
    EXPECT_EQ(analysis.GetFFTSize(), 8192u);
    // A rate of 0 is ignored, so the previous configuration has to survive the call.
    analysis.SetSampleRate(0.0f);
    EXPECT_EQ(analysis.GetSampleRate(), 96000.0f);
}

TEST(SpectrumAnalysis, FrequenciesAreLimitedToTheAudibleRange)
{
    // The limits are applied on construction, so they can be read back without a layout or a rate.
    SpectrumAnalysis analysis({.minFrequency = 0.5f, .maxFrequency = 30000.0f}, 1);
    EXPECT_EQ(analysis.GetSettings().minFrequency, 1.0f);
    EXPECT_EQ(analysis.GetSettings().maxFrequency, 22050.0f);
}

TEST(SpectrumAnalysis, TheAxisRunsFromTheLowestFrequencyToTheLastPoint)
{
    for (const bool log : {true, false}) {
        SCOPED_TRACE(log);
        SpectrumAnalysis analysis({.windowSize = 4096, .logAxis = log, .minFrequency = 20.0f}, 1);
        analysis.SetLayout(500, {});
        analysis.SetSampleRate(48000.0f);
        EXPECT_NEAR(analysis.FrequencyToPosition(20.0f), 0.0f, 0.01f);
        // Positions count points from 0, so the highest frequency lies at 499 for 500 points, not
        // at 500.
        EXPECT_NEAR(analysis.FrequencyToPosition(22050.0f), 499.0f, 0.5f);
        const std::vector<float>& edges = analysis.GetBandEdges();
        // Neighbouring bands share an edge, so 500 bands need 501 edges. They must never decrease,
        // or a band would end before it starts.
        ASSERT_EQ(edges.size(), 501u);
        EXPECT_TRUE(std::is_sorted(edges.begin(), edges.end()));
    }
}

TEST(SpectrumAnalysis, TheGridLabelsDecadesOnALogAxisAndFiveKilohertzStepsOnALinearOne)
{
    SpectrumAnalysis log({.windowSize = 4096}, 1);
    log.SetLayout(800, {});
    log.SetSampleRate(48000.0f);
    EXPECT_THAT(log.GetGrid().majorLabels, ElementsAre("100Hz", "1kHz", "10kHz"));
    // Index 1 is the 1kHz label; its line must agree with the mapping used for the curve, or the
    // tone and its grid line would drift apart.
    EXPECT_NEAR(log.GetGrid().majorPositions[1], log.FrequencyToPosition(1000.0f), 0.01f);
    SpectrumAnalysis linear({.windowSize = 4096, .logAxis = false}, 1);
    linear.SetLayout(800, {});
    linear.SetSampleRate(48000.0f);
    EXPECT_THAT(linear.GetGrid().majorLabels, ElementsAre("5kHz", "10kHz", "15kHz", "20kHz"));
    // The minor lines skip the major ones.
    for (const float position : linear.GetGrid().minorPositions)
        for (const float major : linear.GetGrid().majorPositions)
            EXPECT_GT(std::abs(position - major), 1.0f);
}

// Feeds whole frames of a sine through a ring and answers the level at the sine's point.
float LevelOfSine(const SpectrumSettings& settings, float rate, float frequency, std::size_t frames)
{
    SpectrumAnalysis analysis(settings, 1);
    analysis.SetLayout(400, {});
    analysis.SetSampleRate(rate);
    StreamPublisher publisher(rate, 1 << 18);
    publisher.SetSignal(Sine(frequency));
    publisher.Generate(static_cast<int>(analysis.GetFFTSize() * frames));
    // A single Pull must consume everything generated, which the check for an empty ring confirms.
    // The EXPECT macros record a failure here without leaving the function, so a level is still
    // returned.
    EXPECT_TRUE(analysis.Pull(0, publisher.Ring()));
    EXPECT_EQ(publisher.Ring().Available(), 0);
    EXPECT_TRUE(analysis.HasData(0));
    // Rounds to the nearest point, since a frequency seldom falls exactly on one and truncating
    // could pick the neighbour below.
    const auto point = static_cast<std::size_t>(std::lround(analysis.FrequencyToPosition(frequency)));
    return analysis.GetLevels(0)[point];
}

TEST(SpectrumAnalysis, AFullScaleSineAtABinCentreReadsAbout0dBAtItsPoint)
{
    struct Case {
        const char* what;
        unsigned window;
        float frequency;
    };
    // At 48 kHz a window of 128 has bins of exactly 375 Hz: the top band ends on the last bin.
    const Case cases[] = {{"window 4096", 4096, 256 * 48000.0f / 4096},
                          {"window 128", 128, 16 * 375.0f},
                          {"window 128 near the top", 128, 62 * 375.0f}};
    for (const Case& c : cases) {
        // An average of 0.001 ms is far shorter than any hop here, so the newest frame replaces
        // the old value almost entirely and the level needs no time to settle.
        const SpectrumSettings settings{
            .windowSize = c.window, .maxFrequency = 22050.0f, .timeAverageMs = 0.001f};
        // Every tone stays on a bin centre, where the window spreads no energy unevenly: 256 bins
        // of 11.72 Hz make 3000 Hz and 16 bins of 375 Hz make 6000 Hz. The last case starts at
        // 23250 Hz, beyond the axis, and is limited to 21000 Hz, which is exactly bin 56.
        EXPECT_NEAR(LevelOfSine(settings, 48000.0f, std::min(c.frequency, 21000.0f), 8), 0.0f, 0.6f)
            << c.what;
    }
}

TEST(SpectrumAnalysis, SilenceFadesTheCurveUntilItHasNoData)
{
    SpectrumAnalysis analysis({.windowSize = 256, .timeAverageMs = 5.0f}, 1);
    analysis.SetLayout(100, {});
    analysis.SetSampleRate(48000.0f);
    StreamPublisher publisher(48000.0f, 1 << 16);
    publisher.SetSignal(Sine(1000.0f));
    publisher.Generate(2048);
    analysis.Pull(0, publisher.Ring());
    const float loud = analysis.GetLevels(0)[static_cast<std::size_t>(analysis.FrequencyToPosition(1000.0f))];
    // Two windows of zeros are enough to lower the curve but not to end it, so the stream must
    // still report data afterwards.
    publisher.Write(std::vector<float>(512, 0.0f));
    analysis.Pull(0, publisher.Ring());
    EXPECT_LT(analysis.GetLevels(0)[static_cast<std::size_t>(analysis.FrequencyToPosition(1000.0f))], loud);
    EXPECT_TRUE(analysis.HasData(0));
    // The limit of 200 rounds, about 1.07 s of silence, lets the test fail rather than hang if the
    // curve never runs out.
    for (int i = 0; i < 200 && analysis.HasData(0); ++i) {
        publisher.Write(std::vector<float>(256, 0.0f));
        analysis.Pull(0, publisher.Ring());
    }
    EXPECT_FALSE(analysis.HasData(0));
}

TEST(SpectrumAnalysis, NothingIsReadBeforeARateConfiguresTheAnalysis)
{
    SpectrumAnalysis analysis({.windowSize = 256}, 1);
    analysis.SetLayout(100, {});
    StreamPublisher publisher(48000.0f);
    publisher.Write(std::vector<float>(1000, 0.5f));
    EXPECT_FALSE(analysis.Pull(0, publisher.Ring()));
    // The samples stay in the ring, so they remain available once a rate is set.
    EXPECT_EQ(publisher.Ring().Available(), 1000);
}

TEST(SpectrumAnalysis, APullReadsWhatWaitsAndReturnsWhileAWriterKeepsTheRingFull)
{
    SpectrumAnalysis analysis({.windowSize = 256}, 1);
    analysis.SetLayout(100, {});
    analysis.SetSampleRate(48000.0f);
    StreamPublisher publisher(48000.0f, 4096);
    // Four full windows wait before the thread starts, so Pull has a frame to analyse even if the
    // writer has not run yet.
    publisher.Write(std::vector<float>(1024, 0.5f));
    std::atomic<bool> stop{false};
    // The writer refills without pause. A Pull that looped until the ring was empty might never
    // return, and stop would then never be set.
    std::thread writer([&] {
        const std::vector<float> block(64, 0.5f);
        while (!stop.load())
            publisher.Write(block);
    });
    const bool analysed = analysis.Pull(0, publisher.Ring());
    // The flag must be set before the join, which would otherwise wait forever. No ASSERT may
    // stand between starting and joining the thread: an early return would destroy a joinable
    // thread and terminate the program.
    stop.store(true);
    writer.join();
    EXPECT_TRUE(analysed);
}

TEST(SpectrumAnalysis, OfABacklogOnlyTheNewestFramesAreAnalysed)
{
    SpectrumAnalysis analysis({.windowSize = 1024, .timeAverageMs = 1000.0f}, 1);
    analysis.SetLayout(400, {});
    analysis.SetSampleRate(48000.0f);
    StreamPublisher publisher(48000.0f, 1 << 18);
    publisher.SetSignal(Sine(1000.0f));
    publisher.Generate(1024 * 60);  // a second of a stale tone
    publisher.SetSignal(Sine(5000.0f));
    // The new tone must outlast the part that is analysed: one frame of 1024 and three hops of 512
    // span 2560 samples, fewer than these 4096, so no stale sample gets in.
    publisher.Generate(1024 * 4);
    EXPECT_TRUE(analysis.Pull(0, publisher.Ring()));
    EXPECT_EQ(publisher.Ring().Available(), 0);
    const auto at = [&](float frequency) {
        return analysis.GetLevels(
            0)[static_cast<std::size_t>(std::lround(analysis.FrequencyToPosition(frequency)))];
    };
    // Averaged over a second, the stale tone would still stand within a few dB of the new one.
    EXPECT_LT(at(1000.0f), at(5000.0f) - 40.0f);
}

TEST(SpectrumAnalysis, AHiddenStreamIsDrainedWithoutAnalysisAndRestartsFromNothing)
{
    SpectrumAnalysis analysis({.windowSize = 256, .timeAverageMs = 100.0f}, 2);
    analysis.SetLayout(100, {});
    analysis.SetSampleRate(48000.0f);
    StreamPublisher publisher(48000.0f);
    publisher.SetSignal(Sine(1000.0f));
    publisher.Generate(1024);
    analysis.Pull(1, publisher.Ring());
    // Nothing is pulled between hiding and showing, so the restart has to come from the switch
    // itself.
    analysis.SetDisplayed(1, false);
    analysis.SetDisplayed(1, true);
    // With a hop of 128 samples, or 2.67 ms, one frame moves a 100 ms average only about 6% of the
    // way to the tone. Had the old average survived, the level would stand much higher.
    publisher.Generate(256);
    analysis.Pull(1, publisher.Ring());
    const float afterRestart =
        analysis.GetLevels(1)[static_cast<std::size_t>(analysis.FrequencyToPosition(1000.0f))];
    // One frame of a 100 ms average from nothing lies well below the tone's level.
    EXPECT_LT(afterRestart, -6.0f);
    // Stream 0 was never pulled, so data here would mean that the streams share state.
    EXPECT_FALSE(analysis.HasData(0));
}

TEST(SpectrumAnalysis, TheKernelSmoothsAndItsPaddingKeepsTheEdges)
{
    const std::vector<float> kernel = SmoothingKernel(2.0f);
    // Nine weights mean K = 4 with the peak at index 4, which is why 50 points below hold 50 + 2 *
    // 4 = 58 levels.
    ASSERT_EQ(kernel.size(), 9u);
    EXPECT_NEAR(std::accumulate(kernel.begin(), kernel.end(), 0.0f), 1.0f, 1e-6);
    EXPECT_GT(kernel[4], kernel[3]);
    EXPECT_TRUE(SmoothingKernel(0.0f).empty());
    SpectrumAnalysis analysis({.windowSize = 256}, 1);
    analysis.SetLayout(50, kernel);
    analysis.SetSampleRate(48000.0f);
    EXPECT_EQ(analysis.GetLevels(0).size(), 58u);
    const std::vector<float> smoothed = analysis.SmoothedLevels(0);
    ASSERT_EQ(smoothed.size(), 50u);
    // Nothing was pulled, so points and padding all hold -300. As the weights sum to 1, the first
    // point keeps that value; padding of 0 would pull it upwards.
    EXPECT_NEAR(smoothed.front(), -300.0f, 1e-3);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
