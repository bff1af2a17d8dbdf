#pragma once

// Test support: the clock of a job thread, moved by the test, which also sees how the thread waits.

#include "tscc/src/StateControllers/Tessaro4/JobClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace Velmara::Tessaro::Testing {

// Time stands still until the test moves it (Advance), which wakes the waiting thread. AwaitDeadline
// and AwaitIdle block until the thread waits with a deadline or without one. A wait that Advance
// ended no longer counts; one that a notification of the thread's own is ending still does until
// the thread has woken, so a test sees what a Put did through the jobs it ran.
class SteppedJobClock : public JobClock {
public:
    static constexpr std::chrono::seconds kAwaitLimit{10};

    TimePoint Now() override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mNow;
    }

    void Wait(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
              std::optional<TimePoint> deadline) override
    {
        {
            std::lock_guard<std::mutex> own(mMutex);
            if (deadline && *deadline <= mNow)
                return;
            mWaiter = Waiter{&wake, lock.mutex(), deadline};
            mChanged.notify_all();
        }
        wake.wait(lock);
        std::lock_guard<std::mutex> own(mMutex);
        mWaiter.reset();
    }

    void Advance(std::chrono::milliseconds duration)
    {
        std::optional<Waiter> waiter;
        {
            std::lock_guard<std::mutex> own(mMutex);
            mNow += duration;
            waiter = std::exchange(mWaiter, std::nullopt);
        }
        if (waiter) {
            // Under the waiter's lock: it is either waiting or has not yet checked the time.
            std::lock_guard<std::mutex> lock(*waiter->mutex);
            waiter->wake->notify_all();
        }
    }

    // The deadline the thread waits for; nothing (and a test failure) when it does not within the limit.
    std::optional<TimePoint> AwaitDeadline()
    {
        std::unique_lock<std::mutex> own(mMutex);
        if (!mChanged.wait_for(own, kAwaitLimit, [this] { return mWaiter && mWaiter->deadline; })) {
            ADD_FAILURE() << "the thread does not wait for a deadline";
            return std::nullopt;
        }
        return mWaiter->deadline;
    }

    // True once the thread waits without a deadline (a test failure when it does not within the limit).
    bool AwaitIdle()
    {
        std::unique_lock<std::mutex> own(mMutex);
        const bool idle =
            mChanged.wait_for(own, kAwaitLimit, [this] { return mWaiter && !mWaiter->deadline; });
        if (!idle)
            ADD_FAILURE() << "the thread does not wait idle";
        return idle;
    }

    TimePoint Start() const { return kStart; }

private:
    struct Waiter {
        std::condition_variable* wake;
        std::mutex* mutex;
        std::optional<TimePoint> deadline;
    };

    static constexpr TimePoint kStart = TimePoint{} + std::chrono::hours(1);
    std::mutex mMutex;
    std::condition_variable mChanged;
    TimePoint mNow = kStart;
    std::optional<Waiter> mWaiter;
};

}  // namespace Velmara::Tessaro::Testing
