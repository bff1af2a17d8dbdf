/*
 * Remembers for kHoldMs that a parameter was moved. Arm sets the flag and starts a timer under the
 * parameter's id; the timer callback reaches Expire, which clears both.
 */
#include "tscc/src/StateControllers/TsRack16/RecentlyMoved.h"

#include "tscc/src/StateControllers/RequiredService.h"

namespace Velmara::Tessaro::TsRack16 {

RecentlyMoved::RecentlyMoved(std::shared_ptr<IGuiTimers> timers) : mTimers(std::move(timers))
{
    RequiredService(mTimers, "fader timers").SetCallback([this](int id) { Expire(id); });
}

RecentlyMoved::~RecentlyMoved()
{
    // The callback captures this, so it is detached before the remaining timers are stopped.
    mTimers->SetCallback(nullptr);
    std::lock_guard<std::mutex> lock(mMutex);
    for (const auto& [id, moved] : mMoved)
        if (moved)
            mTimers->Stop(id);
}

void RecentlyMoved::Arm(std::int32_t paramId)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mMoved[paramId] = true;
    // Start runs under mMutex, so it must not call back synchronously: Expire takes the same lock.
    mTimers->Start(paramId, kHoldMs);
}

bool RecentlyMoved::IsMoved(std::int32_t paramId) const
{
    std::lock_guard<std::mutex> lock(mMutex);
    const auto found = mMoved.find(paramId);
    return found != mMoved.end() && found->second;
}

void RecentlyMoved::Expire(std::int32_t paramId)
{
    std::lock_guard<std::mutex> lock(mMutex);
    mMoved[paramId] = false;
    mTimers->Stop(paramId);
}

}  // namespace Velmara::Tessaro::TsRack16
