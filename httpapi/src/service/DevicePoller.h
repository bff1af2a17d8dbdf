#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Velmara {
class PeriodicTask;
}

namespace Velmara::httpweld {

// The request budget of one model: per period at most a number of reads and of writes; a path
// with a cooldown is refused until its cooldown has run out after each write, and a pause trigger
// refuses every write for its cooldown. The counts are atomic: requests racing at the edge of a
// budget may pass it by their number.
class DevicePoller {
public:
    // OwnThread ends each period on a thread of the poller; Manual leaves EndPeriod to the caller.
    enum class Clocking { OwnThread, Manual };

    // Throws std::invalid_argument for a period below 100 ms or one that does not divide 1000 ms.
    // A budget that comes out as 0 allows 1 request per period.
    DevicePoller(std::uint32_t readsPerSecond, std::uint32_t writesPerSecond, std::uint32_t periodMs,
                 Clocking clocking = Clocking::OwnThread);
    ~DevicePoller();
    DevicePoller(const DevicePoller&) = delete;
    DevicePoller& operator=(const DevicePoller&) = delete;

    // False, and nothing stored, when the milliseconds are not a multiple of the period.
    bool SetCooldown(const std::string& path, std::uint32_t milliseconds);
    // A write of the path refuses every write for the path's cooldown.
    void AddPauseTrigger(const std::string& path);

    // Counts a read when the period's budget allows it.
    bool TryRead();
    bool CanWrite(const std::string& path) const;
    // Records a write that CanWrite let through.
    void NoteWrite(const std::string& path);
    // Whether a write of the path holds later writes back (it has a cooldown): such a write is
    // recorded once the unit took it, so that a refused one holds nothing back.
    bool HoldsAfterWrite(const std::string& path) const;

    // What holds a write of the path back: the period's budget, the path's cooldown or a pause, the
    // path whose write started the hold, and the longest the hold lasts.
    struct WriteHold {
        enum class Cause { Budget, Cooldown, Pause };
        Cause cause = Cause::Budget;
        std::string startedBy{};
        std::uint32_t ms = 0;
    };
    WriteHold HoldOf(const std::string& path) const;

    // One period has passed: a pause counts down (reads start again), else the counts start again
    // and the cooldowns advance; then the listener is called.
    void EndPeriod();
    // Called at the end of every period, on the thread that ends it; null for none.
    void SetPeriodListener(std::function<void()> listener);

    std::uint32_t ReadBudget() const { return mReadBudget; }
    std::uint32_t WriteBudget() const { return mWriteBudget; }
    std::uint32_t PeriodMs() const { return mPeriodMs; }

private:
    struct Cooldown {
        std::int32_t periods = 0;
        std::atomic<std::int32_t> counter{0};
    };

    std::uint32_t PeriodsMs(std::int32_t periods) const
    {
        return static_cast<std::uint32_t>(periods) * mPeriodMs;
    }

    const std::uint32_t mPeriodMs;
    const std::uint32_t mReadBudget;
    const std::uint32_t mWriteBudget;
    // Guards the two sets' structure and the listener: they are configured while the thread already
    // ends periods.
    mutable std::shared_mutex mConfigurationMutex;
    std::unordered_map<std::string, Cooldown> mCooldowns;
    std::unordered_set<std::string> mPauseTriggers;
    std::function<void()> mPeriodListener;
    std::atomic<std::uint32_t> mReads{0};
    std::atomic<std::uint32_t> mWrites{0};
    std::atomic<std::int32_t> mPause{0};
    std::unique_ptr<PeriodicTask> mThread;
};

}  // namespace Velmara::httpweld
