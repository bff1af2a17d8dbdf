#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace Velmara::USB {

// Time source and pause of a worker loop; tests replace it to step the loop without real time.
class PollClock {
public:
    virtual ~PollClock() = default;
    virtual std::chrono::steady_clock::time_point Now() = 0;
    // Pauses for the duration; returns early once Wake was called (until Rearm).
    virtual void SleepFor(std::chrono::milliseconds duration) = 0;
    virtual void Wake() = 0;
    virtual void Rearm() = 0;
};

class SteadyPollClock : public PollClock {
public:
    std::chrono::steady_clock::time_point Now() override;
    void SleepFor(std::chrono::milliseconds duration) override;
    void Wake() override;
    void Rearm() override;

private:
    std::mutex mMutex;
    std::condition_variable mCondition;
    bool mWoken = false;
};

}  // namespace Velmara::USB
