#pragma once

#include "jucevelmaralib/src/Utils/RingBuffer.h"

#include <boost/circular_buffer.hpp>

#include <vector>

namespace Velmara::JuceVelmaraLib {

// One point per pixel column of a scope, in pixels, y down.
struct ScopePoint {
    float x = 0.0f;
    float y = 0.0f;
};

using HeldPeriod = boost::circular_buffer<float>;

// The sample path of a free-phase scope: one period of a known frequency taken from the stream
// per capture, the fraction of a sample the period does not fill carried over to the next capture
// so that successive periods stay in phase. No clock or drawing here; the caller owns the ring's
// reading side.
class FreePhaseCapture {
public:
    // A frequency of 0 or the current one changes nothing; answers whether it changed.
    bool SetFrequency(float hertz);
    // Only a rate above 0 counts; the held period then holds floor(rate / frequency) samples.
    void SetSampleRate(float rate);

    // Takes the newest whole period waiting in the ring, discarding the older whole periods (and
    // the carried phase with them). Nothing without a sample rate or before a whole period waits;
    // answers whether a period was taken.
    bool Capture(RingBuffer<float>& ring);

    float GetFrequency() const { return mFrequency; }
    float GetSampleRate() const { return mRate; }
    float GetPeriod() const { return mPeriod; }
    int GetWholePeriod() const { return mWholePeriod; }
    float GetPeriodTime() const { return mPeriodTime; }
    float GetPhase() const { return mPhase; }
    const HeldPeriod& GetHeld() const { return mHeld; }

private:
    void ApplyPeriod();
    void Discard(RingBuffer<float>& ring, int count);

    float mFrequency = 440.0f;
    float mRate = 0.0f;
    float mPeriod = 0.0f;
    int mWholePeriod = 0;
    float mPeriodTime = 3.0f;
    float mPhase = 0.0f;
    HeldPeriod mHeld;
    std::vector<float> mScratch;
};

// The held period over points.size() columns, y in pixels of a view `height` high whose curve
// spans `drawingHeight` around the middle. Several samples per column show the middle of their
// minimum and maximum; fewer are interpolated (4 points, 5th order). The largest excursion fills
// the drawing height, but a signal under 0.05 is not amplified more than 20 times. Nothing
// changes for an empty period or no columns.
void ResampleToPoints(const HeldPeriod& held, std::vector<ScopePoint>& points, float height,
                      float drawingHeight);

}  // namespace Velmara::JuceVelmaraLib
