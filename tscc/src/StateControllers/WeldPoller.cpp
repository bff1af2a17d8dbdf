#include "tscc/src/StateControllers/WeldPoller.h"

namespace Velmara::Tessaro {

WeldPoller::~WeldPoller()
{
    mClosing = true;
    std::lock_guard<std::mutex> lock(mMutex);
    for (const auto& entry : mCallbacks)
        stopTimer(entry.first);
    mCallbacks.clear();
}

void WeldPoller::AddCallback(int periodMs, std::function<void()> callback)
{
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mCallbacks.emplace(periodMs, std::move(callback));
    }
    if (!(isTimerRunning(periodMs) && getTimerInterval(periodMs) > 0))
        startTimer(periodMs, periodMs);
}

void WeldPoller::timerCallback(int timerId)
{
    RunCallbacks(timerId);
}

void WeldPoller::RunCallbacks(int periodMs)
{
    std::lock_guard<std::mutex> lock(mMutex);
    const auto [first, last] = mCallbacks.equal_range(periodMs);
    for (auto it = first; it != last && !mClosing; ++it)
        if (it->second)
            it->second();
}

}  // namespace Velmara::Tessaro
