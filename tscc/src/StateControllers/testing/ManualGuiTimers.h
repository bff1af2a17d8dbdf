#pragma once

// Test support: the GUI-thread timers of a state controller on a clock the test moves.

#include "tscc/src/StateControllers/GuiTimers.h"

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <optional>

namespace Velmara::Tessaro::Testing {

// Timers that fire on the test's thread when it moves their clock on (Advance) or fires one itself
// (Fire). Callbacks run without the timers' lock, so they may start and stop timers.
class ManualGuiTimers : public IGuiTimers {
public:
    void SetCallback(std::function<void(int)> callback) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mCallback = std::move(callback);
    }
    void Start(int id, int intervalMs) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mTimers[id] = {intervalMs, mNow + intervalMs};
    }
    void Stop(int id) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mTimers.erase(id);
    }

    bool IsRunning(int id) const { return IntervalOf(id).has_value(); }
    // The interval of a running timer.
    std::optional<int> IntervalOf(int id) const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        const auto timer = mTimers.find(id);
        return timer == mTimers.end() ? std::nullopt : std::optional<int>(timer->second.intervalMs);
    }

    // Moves the clock on by ms, firing every timer as often as it falls due, earliest first (the
    // lower id first at the same time).
    void Advance(int ms)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        const long long until = mNow + ms;
        for (;;) {
            const auto next =
                std::min_element(mTimers.begin(), mTimers.end(),
                                 [](const auto& a, const auto& b) { return a.second.due < b.second.due; });
            if (next == mTimers.end() || next->second.due > until)
                break;
            mNow = next->second.due;
            next->second.due += std::max(next->second.intervalMs, 1);
            const int id = next->first;
            const std::function<void(int)> callback = mCallback;
            lock.unlock();
            if (callback)
                callback(id);
            lock.lock();
        }
        mNow = until;
    }

    // Runs the callback of a running timer at once, its schedule unchanged; false when it does not run.
    bool Fire(int id)
    {
        std::function<void(int)> callback;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            if (mTimers.count(id) == 0)
                return false;
            callback = mCallback;
        }
        if (callback)
            callback(id);
        return true;
    }

private:
    struct Timer {
        int intervalMs;
        long long due;
    };

    mutable std::mutex mMutex;
    std::function<void(int)> mCallback;
    std::map<int, Timer> mTimers;
    long long mNow = 0;
};

}  // namespace Velmara::Tessaro::Testing
