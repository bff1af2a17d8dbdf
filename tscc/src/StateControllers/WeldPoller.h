#pragma once

#include <juce_events/juce_events.h>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>

namespace Velmara::Tessaro {

// Periodic callbacks on the GUI thread, one JUCE timer per period: callbacks added with the same
// period share a timer and run in the order they were added.
class WeldPoller : private juce::MultiTimer {
public:
    WeldPoller() = default;
    ~WeldPoller() override;
    WeldPoller(const WeldPoller&) = delete;
    WeldPoller& operator=(const WeldPoller&) = delete;

    void AddCallback(int periodMs, std::function<void()> callback);

    // Runs the callbacks of one period as its timer would; for the timer and for tests.
    void RunCallbacks(int periodMs);
    bool IsTimerRunning(int periodMs) const { return juce::MultiTimer::isTimerRunning(periodMs); }

private:
    void timerCallback(int timerId) override;

    std::multimap<int, std::function<void()>> mCallbacks;
    std::mutex mMutex;
    std::atomic<bool> mClosing{false};
};

}  // namespace Velmara::Tessaro
