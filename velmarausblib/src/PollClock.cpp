#include "velmarausblib/src/PollClock.h"

namespace Velmara::USB {

std::chrono::steady_clock::time_point SteadyPollClock::Now()
{
    return std::chrono::steady_clock::now();
}

void SteadyPollClock::SleepFor(std::chrono::milliseconds duration)
{
    std::unique_lock<std::mutex> lock(mMutex);
    mCondition.wait_for(lock, duration, [this] { return mWoken; });
}

void SteadyPollClock::Wake()
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mWoken = true;
    }
    mCondition.notify_all();
}

void SteadyPollClock::Rearm()
{
    std::lock_guard<std::mutex> lock(mMutex);
    mWoken = false;
}

}  // namespace Velmara::USB
