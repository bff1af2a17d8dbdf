/*
 * Turns a stream of samples into one steady period for display, and a displayed period into the
 * outlines of a glowing line. Append collects samples; Process waits until there are enough, finds
 * the trigger point and resamples one period from it. Process erases nothing itself but sets a
 * flag, on which ConsumeShown drops the used samples. ConsumeShown belongs before the next Append,
 * which overwrites the read count it relies on.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/ScopeModel.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

// Erases every period that a longer one is a whole multiple of.
void RemoveMultiples(std::vector<float>& periods)
{
    // At 50 and 100 Hz the periods are 0.02 and 0.01 s; the shorter fits twice into the longer and
    // is dropped, as repeating the longer one repeats both.
    for (std::size_t i = 0; i < periods.size() && periods.size() > 1; ++i) {
        const float a = periods[i];
        periods.erase(std::remove_if(periods.begin() + static_cast<std::ptrdiff_t>(i) + 1, periods.end(),
                                     [a](float b) { return std::fmod(a, b) == 0.0f; }),
                      periods.end());
    }
}

// The distance of a to the nearest multiple of x.
float Misfit(float a, float x)
{
    // For a = 11 and x = 4 the remainder is 3, which is past half of 4, so the nearest multiple is
    // 12 and the distance 1.
    const float d = std::fmod(a, x);
    return d >= x / 2.0f ? x - d : d;
}

// A level of zero or more is crossed upwards and a negative one downwards. The first comparison is
// strict, so a and b differ whenever this returns true.
bool Crosses(float level, float a, float b)
{
    return level >= 0.0f ? a < level && level <= b : a > level && level >= b;
}

}  // namespace

// Reduces the frequencies of several notes to one period in seconds, at most 0.08. Frequencies of
// zero or less are skipped, and if none is left the current period is returned as it is.
float EstimatePeriod(const std::vector<float>& frequencies, float current)
{
    std::vector<float> periods;
    for (const float frequency : frequencies)
        if (frequency > 0.0f)
            periods.push_back(1.0f / frequency);
    if (periods.empty())
        return current;
    std::sort(periods.begin(), periods.end(), std::greater<>());
    RemoveMultiples(periods);
    while (periods.size() > 1) {
        RemoveMultiples(periods);
        if (periods.size() == 1)
            break;
        const float a = periods[0];
        // Puts the period that fits worst into the longest one at index 1, the longer first on a
        // tie. Each round then removes that entry, so the loop comes to an end.
        std::stable_sort(periods.begin() + 1, periods.end(), [a](float x, float y) {
            const float dx = Misfit(a, x), dy = Misfit(a, y);
            return dx != dy ? dx > dy : x > y;
        });
        const float b = periods[1];
        const float r = Misfit(a, b);
        periods.erase(periods.begin() + 1);
        const float k = std::ceil((r - 0.05f * a) * 20.0f / b);
        // A misfit of up to 5% of a makes k zero or negative, and a is then kept without
        // lengthening.
        periods[0] = a + std::max(k, 0.0f) * b;
    }
    return std::min(periods[0], 0.08f);
}

float TriggerPosition(const std::vector<float>& samples, std::size_t searchStart)
{
    if (samples.size() < 2)
        return 0.0f;
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    const float mn = *low, mx = *high;
    const bool zero = (mn < -0.001f && mx >= 0.001f) || (mn >= -0.001f && mx < 0.001f);
    // A signal that swings through zero triggers at zero; one that stays on one side uses its
    // middle, such as 0.4 for values from 0.2 to 0.6.
    const float level = zero ? 0.0f : (mx - mn) * 0.5f + mn;
    std::size_t i = searchStart;
    while (i + 1 < samples.size() && !Crosses(level, samples[i], samples[i + 1]))
        ++i;
    if (i + 1 >= samples.size()) {
        i = 0;
        if (!Crosses(level, samples[0], samples[1]))
            return 0.0f;
    }
    // Interpolates between the two samples: from -0.5 to 0.5 at level 0 it adds 0.5 to i. The
    // divisor can't be zero, because Crosses found the samples on different sides of the level.
    return static_cast<float>(i) + (level - samples[i]) / (samples[i + 1] - samples[i]);
}

void ResamplePeriod(const std::vector<float>& samples, float trigger, int periodSamples,
                    std::vector<float>& display)
{
    const float end = static_cast<float>(periodSamples) + trigger;
    // Positions before the buffer, past its end or past the end of the period read as 0, so the
    // four-point window can reach over the edges.
    const auto at = [&](long index) {
        return index < 0 || static_cast<float>(index) >= end ||
                       static_cast<std::size_t>(index) >= samples.size()
                   ? 0.0f
                   : samples[static_cast<std::size_t>(index)];
    };
    // A period of 100 samples on 200 columns moves half a sample per column.
    const float step = static_cast<float>(periodSamples) / static_cast<float>(display.size());
    for (std::size_t k = 0; k < display.size(); ++k) {
        const float p = trigger + static_cast<float>(k) * step;
        const auto i = static_cast<long>(std::floor(p));
        const float t = p - static_cast<float>(i);
        const float y0 = at(i - 1), y1 = at(i), y2 = at(i + 1), y3 = at(i + 2);
        const float c1 = 0.5f * (y2 - y0);
        const float c2 = 0.5f * (y0 + y2) - y1;
        const float c3 = 4.5f * (y2 - y1) - 1.5f * (y3 - y0);
        const float c4 = 2.5f * (y3 - y0) - 7.5f * (y2 - y1);
        const float c5 = 3.0f * (y2 - y1) + y0 - y3;
        // The polynomial gives y1 at t = 0 and y2 at t = 1, with slopes (y2 - y0) / 2 and (y3 -
        // y1) / 2 there, so neighbouring pieces join without a kink.
        display[k] = ((((c5 * t + c4) * t + c3) * t + c2) * t + c1) * t + y1;
    }
}

void ScopeModel::SetSampleRate(float rate)
{
    mRate = rate;
    mSamples.clear();
    // The period in samples depends on the rate, so it is worked out again from the unchanged
    // seconds.
    SetPeriod(mPeriod);
}

void ScopeModel::SetPeriod(float seconds)
{
    mPeriod = seconds;
    // At least one sample: the search start and the resampling step divide by it.
    mPeriodSamples = std::max(1, static_cast<int>(std::floor(seconds * mRate)));
    mSearchStart = 0;
    // Two periods leave room for a trigger within the first and a whole period after it. With 100
    // samples the limit is 204, and Process needs at least 205.
    mLimit = 2 * mPeriodSamples + 4;
}

int ScopeModel::DueSamples(std::uint32_t elapsedMs) const
{
    return static_cast<int>(static_cast<float>(elapsedMs) * 0.001f * mRate);
}

void ScopeModel::ConsumeShown()
{
    if (!mConsumePending)
        return;
    mConsumePending = false;
    // Drops whichever is more, the part shown or the last delivery: trigger 30 and period 100 drop
    // 130 samples after a read of 50, but 960 after a read of 960.
    const auto consumed =
        static_cast<std::size_t>(std::max(static_cast<int>(mTrigger) + mPeriodSamples, mRead));
    mSamples.erase(mSamples.begin(),
                   mSamples.begin() + static_cast<std::ptrdiff_t>(std::min(consumed, mSamples.size())));
}

void ScopeModel::Append(const float* samples, int count)
{
    mSamples.insert(mSamples.end(), samples, samples + count);
    // An empty delivery keeps the earlier count.
    if (count > 0)
        mRead = count;
}

bool ScopeModel::Process(std::vector<float>& display, bool showing, bool forceRedraw)
{
    if (static_cast<int>(mSamples.size()) <= mLimit)
        return false;
    const bool silent = std::all_of(mSamples.begin(), mSamples.end(), [](float s) { return s == 0.0f; });
    bool drawn = false;
    if (showing) {
        mTrigger = TriggerPosition(mSamples, mSearchStart);
        // Without a full period after the trigger nothing is marked as used, so the samples stay
        // for the next call.
        if (static_cast<float>(mPeriodSamples) + mTrigger > static_cast<float>(mSamples.size()))
            return false;
        // Keeps the phase once the read samples are gone. With 960 read, a period of 100 and the
        // trigger at 30, it gives 1000 - 960 + 30 = 70, where the same point of the wave comes
        // round again.
        mSearchStart = mRead > mPeriodSamples
                           ? static_cast<std::size_t>(std::floor(
                                 std::ceil(static_cast<float>(mRead) / mPeriodSamples) * mPeriodSamples -
                                 mRead + mTrigger)) %
                                 static_cast<std::size_t>(mPeriodSamples)
                           : 0;
        // The first silent buffer is still drawn, which replaces the old curve with a flat line;
        // further silent ones are skipped unless a redraw is forced.
        if (!(silent && mPreviousSilent && !forceRedraw) && !display.empty()) {
            ResamplePeriod(mSamples, mTrigger, mPeriodSamples, display);
            drawn = true;
        }
    }
    mPreviousSilent = silent;
    // Set even when nothing is showing, so a hidden display still uses up its samples.
    mConsumePending = true;
    return drawn;
}

}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib {

// Builds eight polylines around the curve, in pixels. Line, above, below, outer and inner get a
// point for each inner column, while upper, lower and middle get one per block of columns, which
// gives a coarser envelope.
ScopeGlow BuildScopeGlow(const std::vector<float>& display, float zoom, int width, int height,
                         float thickness)
{
    const auto h = static_cast<float>(height / 2);
    const float t = thickness;
    // A sample of 0.5 at h = 50 and zoom 1 lands at 75; columns without a sample lie on the middle
    // line.
    const auto y = [&](int x) {
        return x >= 0 && static_cast<std::size_t>(x) < display.size()
                   ? h * display[static_cast<std::size_t>(x)] * zoom + h
                   : h;
    };
    ScopeGlow glow;
    glow.line = {{0.0f, h}};
    glow.above = {{0.0f, h + 0.1f * h}};
    glow.below = {{0.0f, h - 0.1f * h}};
    glow.outer = {{0.0f, h + t}};
    glow.inner = {{0.0f, h - t}};
    glow.upper = {{0.0f, h + 0.3f * h}};
    glow.lower = {{0.0f, h - 0.3f * h}};
    glow.middle = {{0.0f, h}};
    // A width of 200 gives blocks of 13 columns. The lower bound of 1 keeps the modulo below from
    // dividing by zero in views narrower than 15.
    const int block = std::max(width / 15, 1);
    float high = y(0), low = y(0);
    for (int x = 1; x <= width - 2; ++x) {
        const float value = y(x);
        const auto fx = static_cast<float>(x);
        glow.line.push_back({fx, value});
        glow.above.push_back({fx, value + 0.1f * h});
        glow.below.push_back({fx, value - 0.1f * h});
        const float slope = y(x + 1) - value;
        const float norm = std::sqrt(slope * slope + 1.0f);
        // Moves the point by t at right angles to the curve. With slope 0.75 and t = 5 the norm is
        // 1.25 and the offset (-3, 4), which is 5 long.
        glow.outer.push_back({fx - slope / norm * t, value + t / norm});
        glow.inner.push_back({fx + slope / norm * t, value - t / norm});
        high = std::max(high, value);
        low = std::min(low, value);
        if (x % block == block - 1) {
            const auto centre = static_cast<float>(x - block / 2);
            glow.upper.push_back({centre, high + 0.3f * h});
            glow.lower.push_back({centre, low - 0.3f * h});
            glow.middle.push_back({centre, y(x - block / 2)});
            // The next block starts from the last value of this one, so the envelope has no gap
            // between them.
            high = low = value;
        }
    }
    const auto last = static_cast<float>(std::max(width - 1, 0));
    // Closes the envelope at the right edge with the extremes of the columns after the last full
    // block.
    glow.upper.push_back({last, high + 0.3f * h});
    glow.lower.push_back({last, low - 0.3f * h});
    glow.middle.push_back({last, (high + low) * 0.5f});
    return glow;
}

}  // namespace Velmara::JuceVelmaraLib
