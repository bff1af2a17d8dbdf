#pragma once

// Test support: widget timers on a clock the test moves; installed for the fixture's lifetime.

#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include "basictools/log/LoggedCall.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {

class ManualWidgetClock : public IWidgetClock {
public:
    ManualWidgetClock() { SetWidgetClock(this); }
    ~ManualWidgetClock() override { SetWidgetClock(nullptr); }
    ManualWidgetClock(const ManualWidgetClock&) = delete;
    ManualWidgetClock& operator=(const ManualWidgetClock&) = delete;

    std::unique_ptr<IWidgetTimer> MakeTimer(std::function<void()> tick) override
    {
        auto timer = std::make_unique<Timer>(*this, std::move(tick));
        mTimers.push_back(timer.get());
        return timer;
    }
    std::uint32_t NowMs() const override { return mNow; }
    std::size_t RunningTimers() const
    {
        return static_cast<std::size_t>(
            std::count_if(mTimers.begin(), mTimers.end(), [](const Timer* timer) { return timer->running; }));
    }

    // Moves the clock forward, firing every due timer in time order (a tick may restart timers).
    void Advance(std::uint32_t ms)
    {
        const std::uint32_t end = mNow + ms;
        while (true) {
            Timer* next = nullptr;
            for (Timer* timer : mTimers)
                if (timer->running && timer->due <= end && (next == nullptr || timer->due < next->due))
                    next = timer;
            if (next == nullptr)
                break;
            mNow = next->due;
            next->due = mNow + static_cast<std::uint32_t>(next->interval);
            CallLogged("gui", "widget timer", next->tick);
        }
        mNow = end;
    }

private:
    struct Timer : IWidgetTimer {
        Timer(ManualWidgetClock& clock, std::function<void()> tick) : clock(clock), tick(std::move(tick)) {}
        ~Timer() override { std::erase(clock.mTimers, this); }
        void Start(int intervalMs) override
        {
            interval = std::max(1, intervalMs);
            due = clock.mNow + static_cast<std::uint32_t>(interval);
            running = true;
        }
        void Stop() override { running = false; }
        bool IsRunning() const override { return running; }
        int GetInterval() const override { return running ? interval : 0; }

        ManualWidgetClock& clock;
        std::function<void()> tick;
        int interval = 0;
        std::uint32_t due = 0;
        bool running = false;
    };

    std::uint32_t mNow = 1000;
    std::vector<Timer*> mTimers;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
