/*
 * Fades a slider in when its painted value changes and out again after a time without changes. One
 * timer drives all of it: short steps during a fade, the idle time between checks while the slider
 * is shown, and stopped once it is transparent. ReadXml reads the times, builds the timer object
 * and starts the slider at alpha 0; OnParameterChanged then reports activity to it. The
 * "SetForceFadeIn" slot can hold the slider visible. Whether the timer runs is itself state, as
 * the entry points use it to tell a hidden slider from a shown one.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithAutoFade.h"

#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include "declarativecore/XMLUtils.h"

#include <limits>

namespace Velmara::JuceVelmaraLib {

namespace {

// The unsigned subtraction stays right when the millisecond counter wraps: from 0xFFFFFFF0 to 0x10
// it gives 32. The result is widened to compare with the 64-bit durations.
std::int64_t ElapsedMs(std::uint32_t since, std::uint32_t now)
{
    return static_cast<std::int64_t>(static_cast<std::uint32_t>(now - since));
}

}  // namespace

WithAutoFade::FadeTimer::FadeTimer(ISlider& slider, std::int64_t fadeInMs, std::int64_t idleMs,
                                   std::int64_t fadeOutMs, bool hideWhenTransparent)
    : mSlider(slider),
      mFadeInTimeMs(fadeInMs),
      mIdleTimeMs(idleMs),
      mFadeOutTimeMs(fadeOutMs),
      mHideWhenTransparent(hideWhenTransparent)
{
    // The callback holds this object's address, so the object must not move while the timer lives;
    // the owner keeps it behind a unique_ptr.
    mTimer.SetCallback([this] { timerCallback(); });
}

void WithAutoFade::FadeTimer::SetAlpha(float alpha)
{
    mSlider.SetAlpha(alpha, true);
}

// Starts from alpha 0, so it is used only when the timer is stopped; a running fade-out is
// reversed in StartFadeIn instead.
void WithAutoFade::FadeTimer::BeginFadeIn(std::uint32_t now)
{
    mFadeInStart = now;
    mFadingIn = true;
    mTimer.startTimer(kStepMs);
    if (mHideWhenTransparent)
        mSlider.setVisible(true);
}

// Handles one tick of the current phase. Both flags clear means the slider is fully shown and
// waiting.
void WithAutoFade::FadeTimer::timerCallback()
{
    const std::uint32_t now = DeclarativeUI::WidgetNowMs();
    if (mFadingIn) {
        const std::int64_t elapsed = ElapsedMs(mFadeInStart, now);
        // A fade time of 0 skips this branch, which also avoids dividing by zero, and goes
        // straight to full alpha. With 100 ms, a tick at 25 ms sets 0.25.
        if (mFadeInTimeMs > 0 && elapsed <= mFadeInTimeMs) {
            SetAlpha(static_cast<float>(elapsed) / static_cast<float>(mFadeInTimeMs));
            return;
        }
        mFadingIn = false;
        SetAlpha(1.0f);
        // From here the timer ticks once per idle time, so the next tick is the first idle check.
        mTimer.startTimer(static_cast<int>(static_cast<std::uint32_t>(mIdleTimeMs)));
    } else if (mFadingOut) {
        const std::int64_t elapsed = ElapsedMs(mFadeOutStart, now);
        if (mFadeOutTimeMs > 0 && elapsed <= mFadeOutTimeMs) {
            SetAlpha(1.0f - static_cast<float>(elapsed) / static_cast<float>(mFadeOutTimeMs));
            return;
        }
        mFadingOut = false;
        SetAlpha(0.0f);
        if (mHideWhenTransparent)
            mSlider.setVisible(false);
        // The stopped timer marks the slider as hidden; the next activity sees this and begins a
        // new fade-in.
        mTimer.stopTimer();
    } else if (ElapsedMs(mLastActivity, now) > mIdleTimeMs && !mForceFadeIn) {
        // Activity only moves a time stamp, so the fade may start late: with an idle time of 100,
        // activity 60 ms after a check leaves 40 at the next one, and the fade starts at the check
        // after that, at 140. A forced fade-in blocks this step while the checks go on.
        mFadingOut = true;
        mFadeOutStart = now;
        // Back to short steps, as ticks at the idle rate would make the fade jump.
        mTimer.startTimer(kStepMs);
    }
}

void WithAutoFade::FadeTimer::StartFadeIn()
{
    const std::uint32_t now = DeclarativeUI::WidgetNowMs();
    if (!mTimer.isTimerRunning()) {
        BeginFadeIn(now);
        return;
    }
    // Already fading in or fully shown, so there is nothing to reverse.
    if (!mFadingOut)
        return;
    mFadingIn = true;
    mFadingOut = false;
    // Resume from the alpha the fade-out reached.
    const float alpha = mFadeOutTimeMs == 0 ? 1.0f
                                            : 1.0f - static_cast<float>(ElapsedMs(mFadeOutStart, now)) /
                                                         static_cast<float>(mFadeOutTimeMs);
    // Dates the start back so that the fade-in continues without a jump. If 25 of 100 ms of
    // fade-out have passed, alpha is 0.75; with a fade-in of 200 ms the start is set 150 ms ago.
    mFadeInStart = now - static_cast<std::uint32_t>(alpha * static_cast<float>(mFadeInTimeMs));
}

void WithAutoFade::FadeTimer::OnActivity()
{
    if (mTimer.isTimerRunning()) {
        // Recorded in every phase while the timer runs, since the idle check measures from here.
        mLastActivity = DeclarativeUI::WidgetNowMs();
        if (mFadingOut)
            StartFadeIn();
    } else {
        BeginFadeIn(DeclarativeUI::WidgetNowMs());
    }
}

void WithAutoFade::FadeTimer::ForceFadeIn(int value)
{
    if (value == 0) {
        // Only lifts the hold; the slider fades out at a later idle check, not at once.
        mForceFadeIn = false;
        return;
    }
    mLastActivity = DeclarativeUI::WidgetNowMs();
    mForceFadeIn = true;
    StartFadeIn();
}

void WithAutoFade::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    table
        .AddIntAttribute<WithAutoFade>("fade-in-time-ms", &WithAutoFade::GetFadeInTime,
                                       &WithAutoFade::SetFadeInTime, 100)
        .AddIntAttribute<WithAutoFade>("idle-time-ms", &WithAutoFade::GetIdleTime, &WithAutoFade::SetIdleTime,
                                       100)
        .AddIntAttribute<WithAutoFade>("fade-out-time-ms", &WithAutoFade::GetFadeOutTime,
                                       &WithAutoFade::SetFadeOutTime, 100)
        .AddBoolMember<WithAutoFade>("hide-when-transparent", &WithAutoFade::mHideWhenTransparent, false);
}

void WithAutoFade::ReadXml(const XmlNode* node, const std::string&, DeclarativeUI::SShared& shared,
                           const DeclarativeUI::ParametersAttributes&)
{
    ISlider& slider = *GetSlider();
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = shared.numericConstants;
    const auto read = [&](const char* name, std::uint32_t current) {
        return XMLUtils::GetBoundedUnsignedAttribute(node, style, name, current,
                                                     std::numeric_limits<std::uint32_t>::max(), constants);
    };
    mFadeInTimeMs = read("fade-in-time-ms", mFadeInTimeMs);
    mIdleTimeMs = read("idle-time-ms", mIdleTimeMs);
    mFadeOutTimeMs = read("fade-out-time-ms", mFadeOutTimeMs);
    // Read as a number, so any non-zero value turns it on.
    mHideWhenTransparent = read("hide-when-transparent", mHideWhenTransparent ? 1 : 0) != 0;
    // The timer object copies the settings when it is built, so it is created after all of them
    // are read.
    mFadeTimer =
        std::make_unique<FadeTimer>(slider, mFadeInTimeMs, mIdleTimeMs, mFadeOutTimeMs, mHideWhenTransparent);
    // Looks the timer up at each call, so the slot reaches the current one even after it has been
    // replaced.
    slider.RegisterSlot<void(int)>("SetForceFadeIn", [this](int value) {
        if (mFadeTimer)
            mFadeTimer->ForceFadeIn(value);
    });
    slider.SetAlpha(0.0f, true);
}

void WithAutoFade::OnParameterChanged(int paramId)
{
    ISlider& slider = *GetSlider();
    const int painted = slider.GetPaintedParameterId();
    const float value = slider.GetDisplayedValue(painted);
    // A change counts only if the notification before this one was also for the painted parameter.
    // After one for another parameter, the first change of the painted one is just recorded and
    // the next one counts.
    const bool activity = !(value == mLastValue) && painted == mLastNotifiedParamId;
    // Must follow the test above, which needs the id from the previous notification.
    mLastNotifiedParamId = paramId;
    if (activity && mFadeTimer)
        mFadeTimer->OnActivity();
    mLastValue = value;
}

}  // namespace Velmara::JuceVelmaraLib
