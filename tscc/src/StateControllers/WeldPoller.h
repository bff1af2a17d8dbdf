#pragma once

#include "tscc/src/StateControllers/GuiTimers.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace Velmara::Tessaro {

// Periodic callbacks on the GUI thread, one timer per period (its id is the period): callbacks
// added with the same period share a timer and run in the order they were added. The poller stops
// its timers when it goes.
class WeldPoller {
public:
    // Throws std::invalid_argument without timers.
    explicit WeldPoller(std::shared_ptr<IGuiTimers> timers);
    ~WeldPoller();
    WeldPoller(const WeldPoller&) = delete;
    WeldPoller& operator=(const WeldPoller&) = delete;

    void AddCallback(int periodMs, std::function<void()> callback);

    // Runs the callbacks of one period as its timer does; for the timer and for tests.
    void RunCallbacks(int periodMs);

private:
    std::shared_ptr<IGuiTimers> mTimers;
    std::multimap<int, std::function<void()>> mCallbacks;
    std::mutex mMutex;  // mCallbacks; held while a period's callbacks run, so the destructor waits for them
    std::atomic<bool> mClosing{false};  // set by the destructor before it waits: a running pass ends early
};

}  // namespace Velmara::Tessaro
