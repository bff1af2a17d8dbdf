#pragma once

#include <cstdint>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The common period in seconds of notes at the frequencies (0 or less ignored): the longest
// period grown by whole periods of the others until they fit it within 5 %, at most 0.08 s. No
// usable frequency keeps the current period.
float EstimatePeriod(const std::vector<float>& frequencies, float current);

// The fractional index from `searchStart` where the samples cross their trigger level (0 when they
// cross zero or stay within +-0.001, else the middle of their range), rising for a level of 0 or
// more, falling below; 0 without a crossing.
float TriggerPosition(const std::vector<float>& samples, std::size_t searchStart);

// One period of `periodSamples` from the trigger resampled over the display's columns with a
// fifth-order interpolation; samples past trigger + period count as 0.
void ResamplePeriod(const std::vector<float>& samples, float trigger, int periodSamples,
                    std::vector<float>& display);

// The scope's sample path: what is read each tick, the consumed samples, the period and where the
// next trigger search starts. The caller reads the ring; no clock or drawing here.
class ScopeModel {
public:
    void SetSampleRate(float rate);
    void SetPeriod(float seconds);
    float GetPeriod() const { return mPeriod; }
    int GetPeriodSamples() const { return mPeriodSamples; }
    float GetSampleRate() const { return mRate; }
    // The samples due for an elapsed time in milliseconds.
    int DueSamples(std::uint32_t elapsedMs) const;
    // Drops what the last picture consumed (before new samples arrive).
    void ConsumeShown();
    void Append(const float* samples, int count);
    // With enough samples: the trigger and, unless silence repeats, the new display. True when the
    // display changed. forceRedraw draws a repeated silence too.
    bool Process(std::vector<float>& display, bool showing, bool forceRedraw);
    const std::vector<float>& GetSamples() const { return mSamples; }
    float GetTrigger() const { return mTrigger; }

private:
    float mRate = 44100.0f;
    float mPeriod = 0.02f;
    int mPeriodSamples = 882;
    int mLimit = 2 * 882 + 4;
    std::vector<float> mSamples;
    float mTrigger = 0.0f;
    std::size_t mSearchStart = 0;
    int mRead = 0;
    bool mConsumePending = false;
    bool mPreviousSilent = false;
};

}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib {

// The glowing line of the OpenGL scope as strips of (x, y) points, y up from the bottom edge: the
// line, the line shifted by +-0.1 h and by +-thickness along its normal, and the upper, lower and
// middle strips of its block extremes (blocks of width / 15 columns) shifted by +-0.3 h.
struct ScopeGlow {
    struct Point {
        float x = 0.0f;
        float y = 0.0f;
    };
    using Strip = std::vector<Point>;
    Strip line, above, below, outer, inner, upper, lower, middle;
};
ScopeGlow BuildScopeGlow(const std::vector<float>& display, float zoom, int width, int height,
                         float thickness);

}  // namespace Velmara::JuceVelmaraLib
