#pragma once

#include "jucevelmaralib/src/RootView/RestartableTimer.h"

#include <functional>
#include <optional>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {

// A restartable timer on a clock the test moves.
class ManualTimer : public IRestartableTimer {
public:
    void Start(int intervalMs, std::function<void()> callback) override
    {
        mDeadline = mNow + intervalMs;
        mCallback = std::move(callback);
    }
    void Stop() override { mDeadline.reset(); }
    bool IsRunning() const override { return mDeadline.has_value(); }

    // Moves the clock; a deadline reached on the way fires once.
    void Advance(int ms)
    {
        mNow += ms;
        if (mDeadline && *mDeadline <= mNow) {
            mDeadline.reset();
            mCallback();
        }
    }
    long long Now() const { return mNow; }

private:
    long long mNow = 0;
    std::optional<long long> mDeadline;
    std::function<void()> mCallback;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
