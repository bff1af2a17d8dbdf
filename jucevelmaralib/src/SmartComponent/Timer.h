#pragma once

#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include <functional>
#include <memory>

namespace Velmara::JuceVelmaraLib {

// A widget timer (on the installed widget clock) that runs one replaceable callback.
class Timer {
public:
    Timer() : mTimer(DeclarativeUI::MakeWidgetTimer([this] { timerCallback(); })) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void SetCallback(std::function<void()> callback) { mCallback = std::move(callback); }
    void startTimer(int intervalMs) { mTimer->Start(intervalMs); }
    void stopTimer() { mTimer->Stop(); }
    bool isTimerRunning() const { return mTimer->IsRunning(); }
    int getTimerInterval() const { return mTimer->GetInterval(); }

    // Calls the callback when one is set.
    void timerCallback()
    {
        if (mCallback)
            mCallback();
    }

private:
    std::function<void()> mCallback;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

}  // namespace Velmara::JuceVelmaraLib
