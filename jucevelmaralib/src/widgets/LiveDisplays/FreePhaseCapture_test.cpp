/*
 * Drives the capture with numbered samples, so that the values it holds reveal which stream
 * positions were read and the ring's remaining count reveals what was consumed. The resampling
 * tests compare pixel heights with results worked out by hand from the view height, the drawing
 * height and the peak. The last test covers the stream keys by which a reader finds a publisher's
 * record, including a lookup after that publisher is gone.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/FreePhaseCapture.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamPublisher.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/StreamRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>

namespace Velmara::JuceVelmaraLib {
namespace {

// Writes 0, 1, 2, ... so that a capture shows which samples it kept.
void WriteRamp(RingBuffer<float>& ring, int count, int first = 0)
{
    // The value of a sample equals its position in the stream as long as a later call passes as
    // first the number already written.
    std::vector<float> samples(static_cast<std::size_t>(count));
    std::iota(samples.begin(), samples.end(), static_cast<float>(first));
    ring.Write(samples.data(), count);
}

HeldPeriod Held(const std::vector<float>& samples)
{
    // The capacity equals the sample count, so the buffer is full, as it is after a capture.
    HeldPeriod held(samples.size());
    held.insert(held.end(), samples.begin(), samples.end());
    return held;
}

TEST(FreePhaseCapture, AtA48kRateA440HzPeriodReads109SamplesAndCarriesThePhase)
{
    FreePhaseCapture capture;
    capture.SetSampleRate(48000.0f);
    EXPECT_NEAR(capture.GetPeriod(), 109.0909f, 1e-3);
    EXPECT_EQ(capture.GetWholePeriod(), 109);
    EXPECT_EQ(capture.GetHeld().capacity(), 109u);
    RingBuffer<float> ring(4096);
    // 110 is the smallest count that works: the period is 109.09 samples, so 109 would not yet be
    // a whole one.
    WriteRamp(ring, 110);
    ASSERT_TRUE(capture.Capture(ring));
    EXPECT_EQ(ring.Available(), 1);
    EXPECT_NEAR(capture.GetPhase(), 0.0909f, 1e-3);
    EXPECT_EQ(capture.GetHeld().size(), 109u);
    // 400 more waiting: two whole periods are skipped with the carried phase, one is read.
    WriteRamp(ring, 400, 110);
    ASSERT_TRUE(capture.Capture(ring));
    const double skipped = 2 * 48000.0 / 440.0 + 0.0909;  // 218.27: 218 samples discarded
    // 401 samples less the phase make 3.67 periods, so two are skipped and one is read, leaving
    // 74.
    EXPECT_EQ(ring.Available(), 401 - 218 - 109);
    EXPECT_NEAR(capture.GetPhase(), skipped - 218.0 + 0.0909, 1e-3);
    // The ring began at sample 109 after the first capture, and 218 more were discarded.
    EXPECT_EQ(capture.GetHeld().front(), 109.0f + 218.0f) << "the newest whole period";
}

TEST(FreePhaseCapture, ThousandWaitingWithAPeriodOf100ShowsTheTenthPeriod)
{
    FreePhaseCapture capture;
    capture.SetFrequency(480.0f);
    // 48000 / 480 is exactly 100, so no fraction arises and the phase must stay 0. Ten periods
    // wait, nine are discarded, and samples 900 to 999 remain.
    capture.SetSampleRate(48000.0f);
    RingBuffer<float> ring(4096);
    WriteRamp(ring, 1000);
    ASSERT_TRUE(capture.Capture(ring));
    EXPECT_EQ(ring.Available(), 0);
    EXPECT_EQ(capture.GetHeld().front(), 900.0f);
    EXPECT_EQ(capture.GetHeld().back(), 999.0f);
    EXPECT_FLOAT_EQ(capture.GetPhase(), 0.0f);
}

TEST(FreePhaseCapture, NothingIsReadWithoutARateOrAWholePeriod)
{
    RingBuffer<float> ring(4096);
    WriteRamp(ring, 99);
    FreePhaseCapture capture;
    EXPECT_FALSE(capture.Capture(ring)) << "no sample rate";
    capture.SetSampleRate(0.0f);
    // Neither 0 nor a negative rate is taken over, so the capture still has no period to read.
    capture.SetSampleRate(-1.0f);
    EXPECT_FALSE(capture.Capture(ring));
    capture.SetFrequency(480.0f);
    capture.SetSampleRate(48000.0f);
    EXPECT_FALSE(capture.Capture(ring)) << "99 of 100";
    // A refused capture must leave the ring untouched, or the samples would be missing once the
    // period is complete.
    EXPECT_EQ(ring.Available(), 99);
}

TEST(FreePhaseCapture, AZeroOrNonFiniteFrequencyKeepsThePreviousOne)
{
    FreePhaseCapture capture;
    capture.SetSampleRate(48000.0f);
    EXPECT_TRUE(capture.SetFrequency(480.0f));
    // NaN compares unequal to everything, itself included, so it is not caught by the comparisons
    // with 0 and the current frequency.
    for (const float bad : {0.0f, std::numeric_limits<float>::infinity(), std::nanf("")})
        EXPECT_FALSE(capture.SetFrequency(bad)) << bad;
    EXPECT_FLOAT_EQ(capture.GetFrequency(), 480.0f);
    EXPECT_FLOAT_EQ(capture.GetPeriod(), 100.0f);
    EXPECT_FLOAT_EQ(capture.GetPeriodTime(), 1.0f / 480.0f);
}

TEST(FreePhaseCapture, ANewPeriodDropsTheOldestSamplesOfAResizedHold)
{
    FreePhaseCapture capture;
    capture.SetFrequency(4800.0f);
    capture.SetSampleRate(48000.0f);
    RingBuffer<float> ring(4096);
    WriteRamp(ring, 10);
    capture.Capture(ring);
    // The period shrinks from 10 samples to 5. The next capture pushes five samples into a buffer
    // of five, so nothing of the old period may survive.
    capture.SetFrequency(9600.0f);  // 5 samples a period
    EXPECT_EQ(capture.GetHeld().capacity(), 5u);
    WriteRamp(ring, 5, 100);
    capture.Capture(ring);
    EXPECT_EQ(std::vector<float>(capture.GetHeld().begin(), capture.GetHeld().end()),
              (std::vector<float>{100, 101, 102, 103, 104}));
}

TEST(ResampleToPoints, ManySamplesAColumnShowTheMiddleOfTheirRange)
{
    // 8 samples over 2 columns: spans 0..3 and 4..7.
    const HeldPeriod held = Held({0.0f, 1.0f, -0.5f, 0.2f, 0.4f, 0.4f, 0.8f, 0.6f});
    std::vector<ScopePoint> points(2);
    ResampleToPoints(held, points, 100.0f, 90.0f);
    // Middles 0.25 and 0.6; the peak 0.6 fills the drawing height.
    EXPECT_FLOAT_EQ(points[0].x, 0.0f);
    EXPECT_FLOAT_EQ(points[1].x, 1.0f);
    // 50 is the middle and 45 half the drawing height, so 0.25 / 0.6 puts the point at 31.25.
    EXPECT_NEAR(points[0].y, 50.0f - 45.0f * 0.25f / 0.6f, 1e-4);
    EXPECT_NEAR(points[1].y, 5.0f, 1e-4);
}

TEST(ResampleToPoints, FewSamplesAColumnAreInterpolatedThroughTheSamples)
{
    std::vector<float> sine(109);
    for (std::size_t i = 0; i < sine.size(); ++i)
        sine[i] = std::sin(2.0f * 3.14159265f * static_cast<float>(i) / 109.0f);
    std::vector<ScopePoint> points(400);
    ResampleToPoints(Held(sine), points, 200.0f, 180.0f);
    // Column 100 sits at sample 27.25, a quarter period: the top of the drawing height.
    EXPECT_NEAR(points[100].y, 10.0f, 0.5f);
    // Column 300 sits at sample 81.75, three quarters of the period, where the sine is lowest. The
    // bottom is 100 + 90 = 190.
    EXPECT_NEAR(points[300].y, 190.0f, 0.5f);
    EXPECT_NEAR(points[0].y, 100.0f, 1e-3) << "on a sample: its value";
}

TEST(ResampleToPoints, SilenceIsFlatAndAQuietSignalIsAmplifiedAtMost20Times)
{
    struct Case {
        const char* what;
        float level;
        float y;
    };
    // 100 high, 90 drawn: the level times 45 / max(level, 0.05) above the middle.
    const Case cases[] = {
        {"silent", 0.0f, 50.0f}, {"0.01", 0.01f, 50.0f - 45.0f * 0.2f}, {"0.5", 0.5f, 5.0f}};
    for (const Case& c : cases) {
        std::vector<ScopePoint> points(4);
        ResampleToPoints(Held(std::vector<float>(4, c.level)), points, 100.0f, 90.0f);
        EXPECT_NEAR(points[2].y, c.y, 1e-4) << c.what;
    }
}

TEST(StreamRegistry, AKeyFindsItsStreamOnlyWhileThePublisherLives)
{
    std::uint64_t key = 0;
    {
        StreamPublisher publisher(48000.0f);
        const std::vector<std::uint8_t> bytes = publisher.KeyData();
        key = ReadStreamKey(bytes.data(), bytes.size());
        EXPECT_EQ(FindStream(key), &publisher.Record());
        // The record's address is no key.
        const StreamRecord* address = &publisher.Record();
        // Starts at 0 so that a pointer narrower than 64 bits leaves the remaining bytes defined.
        std::uint64_t addressAsKey = 0;
        std::memcpy(&addressAsKey, &address, sizeof(address));
        EXPECT_EQ(FindStream(addressAsKey), nullptr);
    }
    EXPECT_EQ(FindStream(key), nullptr);
    StreamPublisher next(48000.0f);
    EXPECT_NE(ReadStreamKey(next.KeyData().data(), next.KeyData().size()), key) << "keys are not reused";
    // Seven bytes are one short of a 64-bit key. The answer is 0, and the next check shows that 0
    // finds no stream.
    EXPECT_EQ(ReadStreamKey(next.KeyData().data(), 7), 0u) << "shorter than a key";
    EXPECT_EQ(FindStream(0), nullptr);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
