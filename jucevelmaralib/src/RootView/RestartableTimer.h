#pragma once

#include <juce_events/juce_events.h>

#include <functional>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// A one-shot timer on the message thread: Start (re)arms it for the interval, so several starts
// within the interval lead to one call, the given interval after the last start.
class IRestartableTimer {
public:
    virtual ~IRestartableTimer() = default;
    virtual void Start(int intervalMs, std::function<void()> callback) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
};

// The JUCE timer behind it.
class JuceRestartableTimer : public IRestartableTimer, private juce::Timer {
public:
    ~JuceRestartableTimer() override { stopTimer(); }
    void Start(int intervalMs, std::function<void()> callback) override
    {
        mCallback = std::move(callback);
        startTimer(intervalMs);
    }
    void Stop() override { stopTimer(); }
    bool IsRunning() const override { return isTimerRunning(); }

private:
    void timerCallback() override
    {
        stopTimer();
        if (mCallback)
            mCallback();
    }

    std::function<void()> mCallback;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
