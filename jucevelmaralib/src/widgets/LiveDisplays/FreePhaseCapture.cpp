/*
 * Cuts a sample stream into single periods and turns the held one into a curve. Frequency and rate
 * together fix the period length; each capture then skips stale periods in the ring, reads one
 * whole period into a circular buffer of exactly that length, and carries the fraction of a sample
 * along. Resampling is a separate step that only reads the held samples, so it can be repeated for
 * another view size without touching the ring.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/FreePhaseCapture.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

// The smallest peak used for scaling, which limits the gain to 1 / 0.05 = 20 and keeps silence
// from dividing by zero.
constexpr float kPeakFloor = 0.05f;

float Fraction(double value)
{
    return static_cast<float>(value - std::floor(value));
}

// Positions outside the period read as 0, so the interpolation can ask for neighbours before the
// first and after the last sample.
float SampleAt(const HeldPeriod& held, long index)
{
    return index >= 0 && index < static_cast<long>(held.size()) ? held[static_cast<std::size_t>(index)]
                                                                : 0.0f;
}

// The middle of the range of the samples first .. last - 1 (0 for none).
float MiddleOfRange(const HeldPeriod& held, std::size_t first, std::size_t last)
{
    if (first >= last)
        return 0.0f;
    const auto [lowest, highest] =
        std::minmax_element(held.begin() + static_cast<long>(first), held.begin() + static_cast<long>(last));
    return (*lowest + *highest) * 0.5f;
}

// The 4-point, 5th-order, second-order-osculating interpolation at d between its samples.
float Interpolate(const HeldPeriod& held, double d)
{
    const long k = static_cast<long>(std::floor(d));
    const auto x = static_cast<float>(d - static_cast<double>(k));
    const float ym1 = SampleAt(held, k - 1), y0 = SampleAt(held, k), y1 = SampleAt(held, k + 1),
                y2 = SampleAt(held, k + 2);
    // At x = 0 only c0 remains, which is the sample itself. At x = 1 the last three coefficients
    // cancel and the sum is y1, so neighbouring pieces meet at the samples.
    const float c0 = y0;
    const float c1 = (y1 - ym1) * 0.5f;
    const float c2 = (y1 + ym1) * 0.5f - y0;
    const float c3 = 4.5f * (y1 - y0) - 1.5f * (y2 - ym1);
    const float c4 = 2.5f * (y2 - ym1) - 7.5f * (y1 - y0);
    const float c5 = ym1 - y2 + 3.0f * (y1 - y0);
    return ((((c5 * x + c4) * x + c3) * x + c2) * x + c1) * x + c0;
}

}  // namespace

bool FreePhaseCapture::SetFrequency(float hertz)
{
    if (hertz == 0.0f || hertz == mFrequency || !std::isfinite(hertz))
        return false;
    mFrequency = hertz;
    ApplyPeriod();
    return true;
}

void FreePhaseCapture::SetSampleRate(float rate)
{
    // Written as a negated comparison so that NaN is rejected too.
    if (!(rate > 0.0f))
        return;
    mRate = rate;
    ApplyPeriod();
}

void FreePhaseCapture::ApplyPeriod()
{
    mPeriod = mRate / mFrequency;
    mWholePeriod = static_cast<int>(std::floor(mPeriod));
    mPeriodTime = 1.0f / mFrequency;
    // The buffer must hold exactly one whole period, because Capture relies on its pushes
    // replacing the former content. 48000 / 440 = 109.09 gives 109.
    const auto capacity = static_cast<std::size_t>(std::max(mWholePeriod, 0));
    if (mHeld.capacity() != capacity)
        mHeld.set_capacity(capacity);
}

bool FreePhaseCapture::Capture(RingBuffer<float>& ring)
{
    if (mWholePeriod < 1)
        return false;
    // The carried phase may exceed what is available; the lower bound of 0 then counts as no
    // period waiting.
    const double waiting = std::max(static_cast<double>(ring.Available()) - mPhase, 0.0);
    const auto whole = static_cast<long>(std::floor(waiting / mPeriod));
    if (whole == 0)
        return false;
    if (whole > 1) {
        // With 250 samples waiting, no phase and a period of 109.09, two periods fit: 109.09 are
        // skipped, 109 are discarded and 0.09 becomes the phase. The read of 109 then leaves 32 in
        // the ring.
        const double skipped = static_cast<double>(whole - 1) * mPeriod + mPhase;
        Discard(ring, static_cast<int>(std::floor(skipped)));
        mPhase = Fraction(skipped);
    }
    mScratch.resize(static_cast<std::size_t>(mWholePeriod));
    const int read = ring.Read(mScratch.data(), mWholePeriod);
    for (int i = 0; i < read; ++i)
        mHeld.push_back(mScratch[static_cast<std::size_t>(i)]);  // a full period drops its oldest
    mPhase += Fraction(mPeriod);
    return true;
}

void FreePhaseCapture::Discard(RingBuffer<float>& ring, int count)
{
    mScratch.resize(static_cast<std::size_t>(std::max(mWholePeriod, 1)));
    while (count > 0) {
        const int read = ring.Read(mScratch.data(), std::min(count, static_cast<int>(mScratch.size())));
        // An empty ring ends the loop, which would otherwise never finish.
        if (read == 0)
            return;
        count -= read;
    }
}

void ResampleToPoints(const HeldPeriod& held, std::vector<ScopePoint>& points, float height,
                      float drawingHeight)
{
    if (held.empty() || points.empty())
        return;
    const std::size_t count = held.size();
    const double perColumn = static_cast<double>(count) / static_cast<double>(points.size());
    float peak = kPeakFloor;
    std::size_t spanStart = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double d = static_cast<double>(i) * perColumn;
        float value = 0.0f;
        if (perColumn >= 1.0) {
            // Each span starts where the last one ended, so no sample is counted twice. 10 samples
            // over 4 columns end at 2, 5, 7 and 10.
            const std::size_t spanEnd = std::min(count, static_cast<std::size_t>(d + perColumn));
            value = MiddleOfRange(held, spanStart, spanEnd);
            spanStart = std::max(spanStart, spanEnd);
        } else {
            value = Interpolate(held, d);
        }
        // Until the second loop, y holds a sample value and not a pixel, since the scale is known
        // only once the peak of all columns is found.
        points[i] = {static_cast<float>(i), value};
        peak = std::max(peak, std::abs(value));
    }
    for (ScopePoint& point : points)
        point.y = height * 0.5f - drawingHeight * 0.5f * std::clamp(point.y, -1.0f, 1.0f) / peak;
}

}  // namespace Velmara::JuceVelmaraLib
