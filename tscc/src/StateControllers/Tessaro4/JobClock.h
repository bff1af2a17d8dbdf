#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace Velmara::Tessaro {

// The time of a job thread and its waits: steady time in the program; tests move their own.
class JobClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    virtual ~JobClock() = default;
    virtual TimePoint Now() = 0;
    // Waits on wake (lock held, released while waiting) until notified or, with a deadline, until
    // it has passed. May return early: callers check their condition again.
    virtual void Wait(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
                      std::optional<TimePoint> deadline) = 0;
};

class SteadyJobClock : public JobClock {
public:
    TimePoint Now() override { return std::chrono::steady_clock::now(); }
    void Wait(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
              std::optional<TimePoint> deadline) override
    {
        if (deadline)
            wake.wait_until(lock, *deadline);
        else
            wake.wait(lock);
    }
};

}  // namespace Velmara::Tessaro
