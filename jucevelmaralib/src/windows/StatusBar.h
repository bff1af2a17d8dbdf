#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The base of the progress widgets: a "SetProgress" slot, a hide timer (0) that stops the bar,
// and Start, Stop and IsRunning.
class IStatusBar : public DeclarativeUI::SmartComponent, private juce::MultiTimer {
public:
    static constexpr int kHideTimer = 0;
    static constexpr int kPollingTimer = 1;

    explicit IStatusBar(const std::string& name);
    ~IStatusBar() override;

    // Stops the hide timer.
    virtual void Stop();
    virtual bool IsRunning() const = 0;
    virtual void Start(double* progress, bool showPercentage, const std::string& status) = 0;

    // Fills the background shape only.
    void Draw(juce::Graphics& g) override;
    // Timer 0 stops the bar; the JUCE timer calls it, tests call it directly.
    void timerCallback(int timerId) override;

    double& ProgressValue() { return mProgress; }
    const std::string& GetStatusText() const { return mStatusText; }
    void SetStatusText(const std::string& text) { mStatusText = text; }
    bool GetCloseOnHide() const { return mCloseOnHide; }
    void SetCloseOnHide(bool close) { mCloseOnHide = close; }
    bool IsTimerRunning(int timerId) const { return juce::MultiTimer::isTimerRunning(timerId); }

protected:
    void StartTimer(int timerId, int milliseconds) { juce::MultiTimer::startTimer(timerId, milliseconds); }
    void StopTimer(int timerId) { juce::MultiTimer::stopTimer(timerId); }

private:
    double mProgress = 0.0;
    std::string mStatusText;
    bool mCloseOnHide = false;
};

// "statusbar": shows the progress with a JUCE progress bar child made at each start.
class StatusBar : public IStatusBar {
public:
    using IStatusBar::IStatusBar;
    ~StatusBar() override;

    void Start(double* progress, bool showPercentage, const std::string& status) override;
    void Stop() override;
    bool IsRunning() const override { return mBar != nullptr; }
    juce::ProgressBar* GetJuceProgressBar() const { return mBar.get(); }

private:
    void RemoveBar();

    std::unique_ptr<juce::ProgressBar> mBar;
};

// A bar that watches a progress value through a pointer and refreshes itself every polling
// period while running and visible. A value outside 0..1 is an unknown progress.
class IPollingStatusBar : public IStatusBar {
public:
    using IStatusBar::IStatusBar;

    void Start(double* progress, bool showPercentage, const std::string& status) override;
    void Stop() override;
    bool IsRunning() const override { return mRunning; }
    void visibilityChanged() override;
    void timerCallback(int timerId) override;

    void SetConcatenatePercentAndStatus(bool concatenate) { mConcatenate = concatenate; }
    static constexpr int kPollingPeriodMs = 100;

protected:
    const double* GetWatchedProgress() const { return mWatched; }
    static bool IsKnown(double value) { return value >= 0.0 && value <= 1.0; }

private:
    // prefix + the rounded percentage, the prefix being the status and ": " when asked.
    void ShowPercentage(double value, const std::string& status);

    double* mWatched = nullptr;
    double mLastValue = 0.0;
    bool mRunning = false;
    bool mShowPercentage = false;
    bool mConcatenate = false;
};

// "progressbar": a horizontal bar; an unknown progress sweeps a segment across every 2 seconds.
// Stopped, it keeps showing a known progress where it ended (nothing with full-hide).
class ProgressBar : public IPollingStatusBar {
public:
    using Clock = std::function<std::int64_t()>;  // monotonic milliseconds

    explicit ProgressBar(const std::string& name);
    void Draw(juce::Graphics& g) override;
    void SetFullHide(bool hide) { mFullHide = hide; }
    void SetClock(Clock clock) { mClock = std::move(clock); }
    // The span of the bar for a width: the value's share, or the sweeping segment.
    std::pair<float, float> BarSpan(float width) const;

private:
    bool mFullHide = false;
    Clock mClock;
};

// "circularstatusbar": an arc from 12 o'clock clockwise to the progress.
class CircularStatusBar : public IPollingStatusBar {
public:
    using IPollingStatusBar::IPollingStatusBar;
    void Draw(juce::Graphics& g) override;
    void SetRadius(float radius) { mRadius = radius; }
    void SetThickness(float thickness) { mThickness = thickness; }
    float GetRadius() const { return mRadius; }
    float GetThickness() const { return mThickness; }

private:
    float mRadius = 0.0f;
    float mThickness = 1.0f;
};

}  // namespace Velmara::JuceVelmaraLib
