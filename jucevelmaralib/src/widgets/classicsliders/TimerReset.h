#pragma once

#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include <memory>

namespace Velmara::JuceVelmaraLib {

class Slider;

// The classic slider's automatic return to its parameter's default after a release: a tenth of
// the duration's milliseconds in steps about 10 ms apart, the last one on the default. A duration
// of 0 turns it off.
class TimerReset {
public:
    explicit TimerReset(Slider& owner);
    // Stops the timer when it is running.
    ~TimerReset();
    TimerReset(const TimerReset&) = delete;
    TimerReset& operator=(const TimerReset&) = delete;

    void SetDuration(int durationMs) { mDurationMs = durationMs; }
    // Stops, then starts afresh from `startValue` (displayed form) when the duration is above 0.
    void Arm(float startValue);
    // One step towards the default.
    void timerCallback();

private:
    Slider& mOwner;
    int mDurationMs = 0;
    int mStepsLeft = 0;
    float mStartValue = 0.0f;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib
