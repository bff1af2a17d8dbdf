#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include "basictools/log/LoggedCall.h"

#include <juce_events/juce_events.h>

#include <algorithm>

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

IWidgetClock* gClock = nullptr;

}  // namespace

std::unique_ptr<IWidgetTimer> MakeWidgetTimer(std::function<void()> tick)
{
    if (gClock != nullptr)
        return gClock->MakeTimer(std::move(tick));
    return std::make_unique<JuceWidgetTimer>(std::move(tick));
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
