#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// A widget's timer on the message thread: fires its tick every interval until stopped. Widgets make
// them with MakeWidgetTimer, which uses a juce::Timer unless a test installed its own clock. A tick
// that throws is logged on "gui" and never reaches the message loop.
class IWidgetTimer {
public:
    virtual ~IWidgetTimer() = default;
    // (Re)starts with the interval (at least 1 ms).
    virtual void Start(int intervalMs) = 0;
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;
    virtual int GetInterval() const = 0;
};

// The source of widget timers and of the millisecond counter they share.
class IWidgetClock {
public:
    virtual ~IWidgetClock() = default;
    virtual std::unique_ptr<IWidgetTimer> MakeTimer(std::function<void()> tick) = 0;
    virtual std::uint32_t NowMs() const = 0;
};

std::unique_ptr<IWidgetTimer> MakeWidgetTimer(std::function<void()> tick);
// A widget timer that ticks together with every other running timer of its interval made here:
// one juce::Timer per interval drives them all, so that many widgets animating at one rate (the
// meters) wake the message thread once per period. Its first tick comes within one interval of
// the start. With a test clock installed, as MakeWidgetTimer.
std::unique_ptr<IWidgetTimer> MakeSharedWidgetTimer(std::function<void()> tick);
// The JUCE millisecond counter, or the installed clock's.
std::uint32_t WidgetNowMs();
// Installs a clock (not owned) for the timers made from now on; null puts JUCE's back.
void SetWidgetClock(IWidgetClock* clock);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
