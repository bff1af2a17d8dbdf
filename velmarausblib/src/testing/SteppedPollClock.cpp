/*
 * Worker and test meet over one mutex and condition variable: unless free running, SleepFor logs
 * its pause and blocks, and Release or StepCycle grants a permit that ends it. A granted pause
 * moves the time by its own length. Wake ends pauses without using a permit, and stays in force
 * until Rearm.
 */
#include "velmarausblib/src/testing/SteppedPollClock.h"

namespace Velmara::USB::Testing {

std::chrono::steady_clock::time_point SteppedPollClock::Now()
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mNow;
}

void SteppedPollClock::SleepFor(std::chrono::milliseconds duration)
{
    std::unique_lock<std::mutex> lock(mMutex);
    mSleeps.push_back(duration);
    mCondition.notify_all();
    if (!mFreeRunning) {
        mPaused = true;
        mCondition.wait(lock, [this] { return mReleased > 0 || mWoken; });
        mPaused = false;
        mCondition.notify_all();
        // A woken pause leaves the time and the permits as they were.
        if (mWoken)
            return;
        --mReleased;
    }
    mNow += duration;
}

void SteppedPollClock::Wake()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mWoken = true;
    mCondition.notify_all();
}

void SteppedPollClock::Rearm()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mWoken = false;
}

void SteppedPollClock::WaitForSleeps(std::size_t count)
{
    std::unique_lock<std::mutex> lock(mMutex);
    mCondition.wait(lock, [&] { return mSleeps.size() >= count; });
}

void SteppedPollClock::Release(std::size_t count)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mReleased += count;
    mCondition.notify_all();
}

bool SteppedPollClock::StepCycle()
{
    std::unique_lock<std::mutex> lock(mMutex);
    mCondition.wait(lock, [this] { return mPaused || mWoken; });
    if (mWoken)
        return false;
    const std::size_t pauses = mSleeps.size();
    ++mReleased;
    mCondition.notify_all();
    // The old pause may still show as mPaused until the worker runs, so a longer sleep log is what
    // proves that a new pause began.
    mCondition.wait(lock, [&] { return (mPaused && mSleeps.size() > pauses) || mWoken; });
    return !mWoken;
}

void SteppedPollClock::Advance(std::chrono::milliseconds duration)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mNow += duration;
}

std::vector<std::chrono::milliseconds> SteppedPollClock::Sleeps() const
{
    std::lock_guard<std::mutex> lock(mMutex);
    return mSleeps;
}

}  // namespace Velmara::USB::Testing
