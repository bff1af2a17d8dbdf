/*
 * Keeps the callbacks in a multimap keyed by period, so a timer's id alone selects its group in
 * RunCallbacks. One mutex guards the map while callbacks are added, run and torn down.
 */
#include "tscc/src/StateControllers/WeldPoller.h"

#include "tscc/src/StateControllers/RequiredService.h"

namespace Velmara::Tessaro {

WeldPoller::WeldPoller(std::shared_ptr<IGuiTimers> timers) : mTimers(std::move(timers))
{
    RequiredService(mTimers, "poll timers").SetCallback([this](int periodMs) { RunCallbacks(periodMs); });
}

WeldPoller::~WeldPoller()
{
    mClosing = true;
    std::lock_guard<std::mutex> lock(mMutex);
    // upper_bound jumps to the next period, so two callbacks at 100 and one at 200 stop each timer
    // once.
    for (auto period = mCallbacks.begin(); period != mCallbacks.end();
         period = mCallbacks.upper_bound(period->first))
        mTimers->Stop(period->first);
    mTimers->SetCallback(nullptr);
    mCallbacks.clear();
}

void WeldPoller::AddCallback(int periodMs, std::function<void()> callback)
{
    bool firstOfPeriod = false;
    {
        std::lock_guard<std::mutex> lock(mMutex);
        firstOfPeriod = mCallbacks.count(periodMs) == 0;
        mCallbacks.emplace(periodMs, std::move(callback));
    }
    if (firstOfPeriod)
        mTimers->Start(periodMs, periodMs);
}

void WeldPoller::RunCallbacks(int periodMs)
{
    // The mutex is not recursive and stays held during the callbacks, so a callback must not call
    // AddCallback or RunCallbacks.
    std::lock_guard<std::mutex> lock(mMutex);
    const auto [first, last] = mCallbacks.equal_range(periodMs);
    for (auto it = first; it != last && !mClosing; ++it)
        if (it->second)
            it->second();
}

}  // namespace Velmara::Tessaro
