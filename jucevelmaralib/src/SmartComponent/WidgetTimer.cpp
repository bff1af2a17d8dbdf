#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include "basictools/log/LoggedCall.h"

#include <juce_events/juce_events.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

class JuceWidgetTimer : public IWidgetTimer, private juce::Timer {
public:
    explicit JuceWidgetTimer(std::function<void()> tick) : mTick(std::move(tick)) {}
    ~JuceWidgetTimer() override { stopTimer(); }
    void Start(int intervalMs) override { startTimer(std::max(1, intervalMs)); }
    void Stop() override { stopTimer(); }
    bool IsRunning() const override { return isTimerRunning(); }
    int GetInterval() const override { return getTimerInterval(); }

private:
    void timerCallback() override { CallLogged("gui", "widget timer", mTick); }
    std::function<void()> mTick;
};

class SharedWidgetTimer;

// The juce::Timer of one interval and the shared timers it drives, in start order.
class IntervalTicker : private juce::Timer {
public:
    explicit IntervalTicker(int intervalMs) : mIntervalMs(intervalMs) {}
    ~IntervalTicker() override { stopTimer(); }

    // The ticker of the interval, made on first use; stopped while it drives nothing.
    static IntervalTicker& Of(int intervalMs)
    {
        static std::map<int, std::unique_ptr<IntervalTicker>> tickers;
        std::unique_ptr<IntervalTicker>& ticker = tickers[intervalMs];
        if (!ticker)
            ticker = std::make_unique<IntervalTicker>(intervalMs);
        return *ticker;
    }

    void Add(SharedWidgetTimer* timer)
    {
        if (std::find(mTimers.begin(), mTimers.end(), timer) == mTimers.end())
            mTimers.push_back(timer);
        if (!isTimerRunning())
            startTimer(mIntervalMs);
    }
    void Remove(SharedWidgetTimer* timer)
    {
        mTimers.erase(std::remove(mTimers.begin(), mTimers.end(), timer), mTimers.end());
        if (mTimers.empty())
            stopTimer();
    }
    bool Drives(const SharedWidgetTimer* timer) const
    {
        return std::find(mTimers.begin(), mTimers.end(), timer) != mTimers.end();
    }

private:
    void timerCallback() override;

    const int mIntervalMs;
    std::vector<SharedWidgetTimer*> mTimers;
};

class SharedWidgetTimer : public IWidgetTimer {
public:
    explicit SharedWidgetTimer(std::function<void()> tick) : mTick(std::move(tick)) {}
    ~SharedWidgetTimer() override { Stop(); }
    void Start(int intervalMs) override
    {
        Stop();
        mIntervalMs = std::max(1, intervalMs);
        IntervalTicker::Of(mIntervalMs).Add(this);
    }
    void Stop() override
    {
        if (mIntervalMs > 0)
            IntervalTicker::Of(mIntervalMs).Remove(this);
        mIntervalMs = 0;
    }
    bool IsRunning() const override { return mIntervalMs > 0; }
    int GetInterval() const override { return mIntervalMs; }
    void Tick() { CallLogged("gui", "widget timer", mTick); }

private:
    std::function<void()> mTick;
    int mIntervalMs = 0;
};

void IntervalTicker::timerCallback()
{
    // A tick may stop, start or destroy timers of this interval: each is called only while it is
    // still driven here.
    const std::vector<SharedWidgetTimer*> due = mTimers;
    for (SharedWidgetTimer* timer : due)
        if (Drives(timer))
            timer->Tick();
}

IWidgetClock* gClock = nullptr;

}  // namespace

std::unique_ptr<IWidgetTimer> MakeWidgetTimer(std::function<void()> tick)
{
    if (gClock != nullptr)
        return gClock->MakeTimer(std::move(tick));
    return std::make_unique<JuceWidgetTimer>(std::move(tick));
}

std::unique_ptr<IWidgetTimer> MakeSharedWidgetTimer(std::function<void()> tick)
{
    if (gClock != nullptr)
        return gClock->MakeTimer(std::move(tick));
    return std::make_unique<SharedWidgetTimer>(std::move(tick));
}

std::uint32_t WidgetNowMs()
{
    return gClock != nullptr ? gClock->NowMs() : juce::Time::getMillisecondCounter();
}

void SetWidgetClock(IWidgetClock* clock)
{
    gClock = clock;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
