#pragma once

#include "velmarausblib/src/PollClock.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

namespace Velmara::USB::Testing {

// A clock that a test steps by hand: every SleepFor blocks until the test releases it (or, when
// free running, returns at once), and the time only moves by the pauses taken and by Advance.
class SteppedPollClock : public PollClock {
public:
    explicit SteppedPollClock(bool freeRunning = false) : mFreeRunning(freeRunning) {}

    std::chrono::steady_clock::time_point Now() override;
    void SleepFor(std::chrono::milliseconds duration) override;
    void Wake() override;
    void Rearm() override;

    // Blocks until the worker has entered SleepFor count times in all.
    void WaitForSleeps(std::size_t count);
    // Lets count pending or future pauses end.
    void Release(std::size_t count = 1);
    // Waits until the started worker pauses, lets it run one more cycle and waits for its next
    // pause; false when the worker was stopped (the clock woken) instead.
    bool StepCycle();
    void Advance(std::chrono::milliseconds duration);
    std::vector<std::chrono::milliseconds> Sleeps() const;

private:
    mutable std::mutex mMutex;
    std::condition_variable mCondition;
    std::chrono::steady_clock::time_point mNow{};
    std::vector<std::chrono::milliseconds> mSleeps;
    std::size_t mReleased = 0;
    bool mWoken = false;
    bool mPaused = false;
    bool mFreeRunning;
};

}  // namespace Velmara::USB::Testing
