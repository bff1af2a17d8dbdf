/*
 * Keeps the requests to one unit within a read and a write budget per period. Callers ask TryRead
 * or CanWrite first; CanWrite charges nothing, so a write counts only once NoteWrite records it.
 * EndPeriod, run by the poller's own thread or by the caller, frees the budgets again and moves
 * pauses and cooldowns on. The counts are atomic because they change under a shared lock or under
 * none, while the exclusive lock is kept for configuration.
 */
#include "httpapi/src/service/DevicePoller.h"

#include "basictools/threads/PeriodicTask.h"

#include <chrono>
#include <stdexcept>

namespace Velmara::httpweld {
namespace {

std::uint32_t CheckedPeriod(std::uint32_t periodMs)
{
    // The test for 0 keeps the modulo from dividing by zero; a period of 0 then fails the minimum
    // below. 50 divides 1000 and fails there too, while 30 fails here.
    if (periodMs != 0 && 1000 % periodMs != 0)
        throw std::invalid_argument("Error: Check period must be a divisor of 1000.");
    if (periodMs < 100)
        throw std::invalid_argument("Error: Minimal check period is 100ms.");
    return periodMs;
}

std::uint32_t Budget(std::uint32_t perSecond, std::uint32_t periodMs)
{
    // The division truncates: 20 per second at 125 ms gives 2500 / 1000 = 2, and 5 per second at
    // 100 ms gives 0, which is raised to 1.
    const std::uint32_t budget = perSecond * periodMs / 1000;
    return budget != 0 ? budget : 1;
}

}  // namespace

DevicePoller::DevicePoller(std::uint32_t readsPerSecond, std::uint32_t writesPerSecond,
                           std::uint32_t periodMs, Clocking clocking)
    : mPeriodMs(CheckedPeriod(periodMs)),
      mReadBudget(Budget(readsPerSecond, periodMs)),
      mWriteBudget(Budget(writesPerSecond, periodMs))
{
    // The thread starts once the other members are initialised, since EndPeriod uses them. mThread
    // is declared last and so is destroyed before them.
    if (clocking == Clocking::OwnThread)
        mThread =
            std::make_unique<PeriodicTask>(std::chrono::milliseconds(mPeriodMs), [this] { EndPeriod(); });
}

DevicePoller::~DevicePoller() = default;

bool DevicePoller::SetCooldown(const std::string& path, std::uint32_t milliseconds)
{
    if (milliseconds % mPeriodMs != 0)
        return false;
    std::unique_lock lock(mConfigurationMutex);
    mCooldowns[path].periods = static_cast<std::int32_t>(milliseconds / mPeriodMs);
    return true;
}

void DevicePoller::AddPauseTrigger(const std::string& path)
{
    std::unique_lock lock(mConfigurationMutex);
    mPauseTriggers.insert(path);
}

bool DevicePoller::TryRead()
{
    if (mReads.load() >= mReadBudget)
        return false;
    ++mReads;
    return true;
}

bool DevicePoller::CanWrite(const std::string& path) const
{
    if (mPause.load() != 0)
        return false;
    std::shared_lock lock(mConfigurationMutex);
    const auto cooldown = mCooldowns.find(path);
    // A path with a cooldown is judged by its own counter alone and takes nothing from the shared
    // write budget.
    if (cooldown != mCooldowns.end())
        return cooldown->second.counter.load() == 0;
    return mWrites.load() < mWriteBudget;
}

void DevicePoller::NoteWrite(const std::string& path)
{
    std::shared_lock lock(mConfigurationMutex);
    const auto cooldown = mCooldowns.find(path);
    // A trigger sets the pause and leaves its own counter at 0. A trigger without a cooldown has
    // no length to pause for and counts against the budget.
    if (mPauseTriggers.contains(path) && cooldown != mCooldowns.end())
        mPause = cooldown->second.periods;
    else if (cooldown == mCooldowns.end())
        ++mWrites;
    else
        ++cooldown->second.counter;
}

bool DevicePoller::HoldsAfterWrite(const std::string& path) const
{
    std::shared_lock lock(mConfigurationMutex);
    return mCooldowns.contains(path);
}

DevicePoller::WriteHold DevicePoller::HoldOf(const std::string& path) const
{
    std::shared_lock lock(mConfigurationMutex);
    // Only the periods left are stored, not the trigger that set them, so the trigger with the
    // longest cooldown is named.
    if (mPause.load() != 0) {
        WriteHold hold{WriteHold::Cause::Pause, {}, mPeriodMs};
        for (const std::string& trigger : mPauseTriggers)
            if (const auto cooldown = mCooldowns.find(trigger);
                cooldown != mCooldowns.end() && PeriodsMs(cooldown->second.periods) > hold.ms)
                hold = {WriteHold::Cause::Pause, trigger, PeriodsMs(cooldown->second.periods)};
        return hold;
    }
    if (const auto cooldown = mCooldowns.find(path);
        cooldown != mCooldowns.end() && cooldown->second.counter.load() != 0)
        return {WriteHold::Cause::Cooldown, path, PeriodsMs(cooldown->second.periods)};
    return {WriteHold::Cause::Budget, {}, mPeriodMs};
}

void DevicePoller::EndPeriod()
{
    std::shared_lock lock(mConfigurationMutex);
    // During a pause the cooldown counters and the write count stand still.
    if (mPause.load() != 0) {
        --mPause;
        mReads = 0;
    } else {
        for (auto& [path, cooldown] : mCooldowns) {
            const std::int32_t counter = cooldown.counter.load();
            // A write sets the counter to 1; with 3 periods the calls take it to 2, 3 and 0, so
            // the path is free after the third.
            if (counter != 0)
                cooldown.counter = counter == cooldown.periods ? 0 : counter + 1;
        }
        mReads = 0;
        mWrites = 0;
    }
    // The listener runs under the shared lock, so it must not call a method that takes
    // mConfigurationMutex.
    if (mPeriodListener)
        mPeriodListener();
}

void DevicePoller::SetPeriodListener(std::function<void()> listener)
{
    // The exclusive lock waits for a running EndPeriod, so the old listener is no longer being
    // called when this returns.
    std::unique_lock lock(mConfigurationMutex);
    mPeriodListener = std::move(listener);
}

}  // namespace Velmara::httpweld
