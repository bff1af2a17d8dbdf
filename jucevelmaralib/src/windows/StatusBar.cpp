/*
 * Runs and paints the progress bars, which read their value through a pointer given to Start, so
 * that double must outlive its use by the bar. StatusBar hands it to a JUCE child; the polling
 * bars compare it with the last value seen on a timer and repaint, and their Draw turns it into a
 * segment or an arc. A separate hide timer ends a run through the virtual Stop.
 */
#include "jucevelmaralib/src/windows/StatusBar.h"

#include "jucevelmaralib/src/graphics/DrawableOutline.h"

#include <chrono>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// A foreground equal to this colour, whose alpha is zero, counts as not set, and the JUCE bar then
// keeps its own colour.
constexpr std::uint32_t kNoColour = 0x00ffffffu;

std::int64_t SteadyMilliseconds()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

IStatusBar::IStatusBar(const std::string& name) : SmartComponent(name)
{
    // The value is stored before Start, which receives the address of the member and may read it
    // at once.
    RegisterSlot<void(double)>("SetProgress", [this](double value) {
        mProgress = value;
        Start(&mProgress, true, {});
    });
}

IStatusBar::~IStatusBar()
{
    juce::MultiTimer::stopTimer(kHideTimer);
    juce::MultiTimer::stopTimer(kPollingTimer);
}

void IStatusBar::Stop()
{
    StopTimer(kHideTimer);
}

void IStatusBar::Draw(juce::Graphics& g)
{
    FillShapeWithColour(g, Background().GetColour());
}

void IStatusBar::timerCallback(int timerId)
{
    // JUCE timers repeat, but each Stop override also cancels this timer through the base, so the
    // hide happens once.
    if (timerId == kHideTimer)
        Stop();
}

StatusBar::~StatusBar()
{
    RemoveBar();
}

void StatusBar::RemoveBar()
{
    if (mBar) {
        removeChildComponent(mBar.get());
        mBar.reset();
    }
}

void StatusBar::Start(double* progress, bool showPercentage, const std::string& status)
{
    // A JUCE progress bar keeps a reference to the double it was built with, so a restart needs a
    // new child. A hide still pending from the earlier run is cancelled with it.
    if (mBar) {
        IStatusBar::Stop();
        RemoveBar();
        if (GetCloseOnHide())
            setVisible(false);
    }
    mBar = std::make_unique<juce::ProgressBar>(*progress);
    if (Foreground().GetColour() != juce::Colour(kNoColour))
        mBar->setColour(juce::ProgressBar::foregroundColourId, Foreground().GetColour());
    // The JUCE bar shows its own percentage until it is given a text, so the status is passed on
    // only when no percentage is wanted.
    if (!showPercentage)
        mBar->setTextToDisplay(status);
    mBar->setBounds(0, 1, getWidth() - 1, getHeight() - 2);
    mBar->setVisible(true);
    addChildComponent(mBar.get(), -1);
}

void StatusBar::Stop()
{
    IStatusBar::Stop();
    if (mBar) {
        RemoveBar();
        if (GetCloseOnHide())
            setVisible(false);
    }
}

void IPollingStatusBar::ShowPercentage(double value, const std::string& status)
{
    // With concatenation, 0.426 and the status "Load" give "Load: 43%"; an unknown value leaves
    // just "Load: ". An empty status adds no prefix.
    const std::string prefix = mConcatenate && !status.empty() ? status + ": " : std::string();
    SetText(IsKnown(value) ? prefix + std::to_string(std::lround(value * 100.0)) + "%" : prefix);
}

void IPollingStatusBar::Start(double* progress, bool showPercentage, const std::string& status)
{
    IStatusBar::Stop();
    StopTimer(kPollingTimer);
    mWatched = progress;
    mRunning = true;
    mLastValue = *progress;
    mShowPercentage = showPercentage;
    if (showPercentage)
        ShowPercentage(mLastValue, status);
    else
        SetText(status);
    if (isVisible()) {
        // A known value in the bar's own storage needs no polling here, since the SetProgress slot
        // calls Start again for each new one. Another double can change unannounced, and an
        // unknown value needs the ticks to move its segment.
        if (!(progress == &ProgressValue() && IsKnown(mLastValue)))
            StartTimer(kPollingTimer, kPollingPeriodMs);
        repaint();
    }
}

void IPollingStatusBar::Stop()
{
    IStatusBar::Stop();
    // mWatched stays set, because ProgressBar::Draw still reads the final value through it after
    // the stop.
    mRunning = false;
    mLastValue = 0.0;
    StopTimer(kPollingTimer);
    if (GetCloseOnHide())
        setVisible(false);
}

void IPollingStatusBar::visibilityChanged()
{
    SmartComponent::visibilityChanged();
    // Starts the polling that a Start on a hidden bar left out, and ends it while nothing can be
    // seen.
    if (isVisible() && mRunning)
        StartTimer(kPollingTimer, kPollingPeriodMs);
    else
        StopTimer(kPollingTimer);
}

void IPollingStatusBar::timerCallback(int timerId)
{
    if (timerId != kPollingTimer) {
        IStatusBar::timerCallback(timerId);
        return;
    }
    if (!mWatched)
        return;
    if (*mWatched != mLastValue) {
        mLastValue = *mWatched;
        if (mShowPercentage && IsKnown(mLastValue))
            ShowPercentage(mLastValue, GetStatusText());
        repaint();
    } else if (!IsKnown(mLastValue)) {
        // The value is unchanged, but the sweeping segment depends on the clock and must be
        // redrawn at each tick.
        repaint();
    }
}

ProgressBar::ProgressBar(const std::string& name) : IPollingStatusBar(name), mClock(SteadyMilliseconds) {}

std::pair<float, float> ProgressBar::BarSpan(float width) const
{
    const double value = *GetWatchedProgress();
    if (IsKnown(value))
        return {0.0f, width * static_cast<float>(value)};
    // c runs from 0 to just under 1.4 in 2 seconds, and the segment is 0.4 of the width, cut at
    // both edges. For width 200, 1000 ms gives c = 0.7 and the span 60 to 140; 1800 ms gives 172
    // to 200, partly out on the right.
    const float c = 0.0007f * static_cast<float>(mClock() % 2000);
    return {std::max(0.0f, (c - 0.4f) * width), std::min(width, c * width)};
}

void ProgressBar::Draw(juce::Graphics& g)
{
    if (mFullHide && !IsRunning())
        return;
    IStatusBar::Draw(g);
    // Stopped, a bar that stays shown keeps showing where a known progress ended.
    if (!GetWatchedProgress() || (!IsRunning() && !IsKnown(*GetWatchedProgress())))
        return;
    const float width = static_cast<float>(getWidth());
    const float height = static_cast<float>(getHeight());
    const auto [x0, x1] = BarSpan(width);
    juce::Graphics::ScopedSaveState saved(g);
    if (GetRoundedCornersSize() > 0.0f) {
        const DrawableShape clip = MakeFillShape({0.0f, 0.0f, width, height}, GetRoundedCornersSize(),
                                                 GetRoundedCorners(), 0.0f, std::nullopt);
        if (clip.kind == DrawableShape::PathShape)
            g.reduceClipRegion(clip.path);
    }
    g.setColour(Foreground().GetColour());
    g.fillRect(x0, 0.0f, x1 - x0, height);
    DrawText(g);
}

void CircularStatusBar::Draw(juce::Graphics& g)
{
    IStatusBar::Draw(g);
    if (!GetWatchedProgress() || !IsRunning())
        return;
    const double value = *GetWatchedProgress();
    if (!IsKnown(value)) {
        DrawText(g);
        return;
    }
    const float s = GetScaleFactor();
    const float r = mRadius * s;
    juce::Path arc;
    // JUCE measures the angle clockwise from 12 o'clock, so 0.25 ends at 3 o'clock. The stroke is
    // centred on the radius: radius 20 and thickness 4 cover 18 to 22 before scaling.
    arc.addCentredArc(getWidth() * 0.5f, getHeight() * 0.5f, r, r, 0.0f, 0.0f,
                      static_cast<float>(value * juce::MathConstants<double>::twoPi), true);
    g.setColour(Foreground().GetColour());
    g.strokePath(
        arc, juce::PathStrokeType(mThickness * s, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}

}  // namespace Velmara::JuceVelmaraLib
