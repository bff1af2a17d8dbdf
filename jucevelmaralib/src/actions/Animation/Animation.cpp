/*
 * Plays a frame animation on one component, by image strip, alpha fade or cached snapshot, and
 * delays the component's show or hide to fit it. Visibility requests reach CanChangeVisibility,
 * which starts the animation or, when a signal is to trigger it, stores the request until the
 * "TrigAnimation" slot is called. StartAnimation resets the step and Play begins ticking; each
 * Tick draws a frame and starts the timer for the next, until Finish applies a pending hide and
 * may loop. The component pointer becomes null when the component is deleted, so code that can run
 * later tests it first.
 */
#include "jucevelmaralib/src/actions/Animation/Animation.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/windows/Easing.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kStripAttribute = "img-path";

}  // namespace

Animation::Animation(const std::string& title, DeclarativeUI::SmartComponent& component, Settings settings)
    : ISmartComponentListener(title),
      mComponent(&component),
      mSettings(std::move(settings)),
      mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); }))
{
    if (mSettings.timing.frameCount < 2)
        VELMARA_THROW("[Animation] " + title + ": nb-step must be at least 2.");
    if (!mSettings.imgPath.empty() &&
        !mComponent->SetImageAttributeFromPath(mSettings.imgPath + mSettings.imgExt, kStripAttribute))
        VELMARA_THROW("Can't find image strip " + mSettings.imgPath + " for slider " + mComponent->GetName());
    mComponent->AddListener(this);  // last: a throw above leaves no listener behind
    RegisterSlotsAndSignals();
}

Animation::~Animation()
{
    // After ComponentDeleted the pointer is null and there is nothing left to unregister from.
    if (mComponent)
        mComponent->RemoveListener(this);
}

void Animation::RegisterSlotsAndSignals()
{
    RegisterSignal("AnimationStarted", &mStarted);
    RegisterSignal("AnimationEnded", &mEnded);
    RegisterSignal("AnimationLastStep", &mLastStep);
    RegisterSlot<void()>("TrigAnimation", [this] {
        if (mSettings.trigOnSignal)
            StartAnimation(mRequestedVisible);
    });
    RegisterSlot<void(const std::string&)>("SetImgPath",
                                           [this](const std::string& path) { SetImgPath(path); });
    // Cancelling doesn't stop frames already playing. It makes the next StartAnimation return
    // without playing, which also ends a loop after its current pass.
    RegisterSlot<void()>("CancelAnimation", [this] { mCancelled = true; });
    RegisterSlot<void()>("ResetAnimationCancelled", [this] { mCancelled = false; });
    RegisterSlot<void(double)>("SetRelativeSpeed", [this](double speed) { SetRelativeSpeed(speed); });
    RegisterSlot<void(int)>("SetReversed", [this](int value) { SetReversed(value); });
    RegisterSlot<void(int)>("SetEnabled", [this](int value) { mEnabled = value != 0; });
}

// Returns true when the caller may change the visibility now, and false when the change is refused
// or left to the animation. Unless trigEvenOnFirstTime is set, the first request passes without
// frames and only records the state.
bool Animation::CanChangeVisibility(DeclarativeUI::SmartComponent*, bool visible)
{
    if (!mEnabled)
        return true;
    if (!mFirstSeen) {
        mFirstSeen = true;
        if (!mSettings.trigEvenOnFirstTime) {
            mTargetVisible = visible;
            return true;
        }
    }
    if (visible == mTargetVisible)
        return false;
    if (!mSettings.trigOnSignal)
        return StartAnimation(visible);
    mRequestedVisible = visible;
    // A "hide" animation has nothing to play on a show, nor a "show" animation on a hide, so those
    // requests pass at once. Others are refused until the signal comes.
    const bool needsNoFrames = visible ? mSettings.type == "hide" : mSettings.type == "show";
    if (needsNoFrames)
        mTargetVisible = visible;
    return needsNoFrames;
}

// The result answers CanChangeVisibility: true lets the caller make the change itself. A "hide"
// animation asked to hide returns false, so the component stays visible for its frames and Finish
// hides it.
bool Animation::StartAnimation(bool visible)
{
    if (!mEnabled || !mComponent)
        return false;
    // A cancel is used up by one start. It returns before mTargetVisible changes, so the same
    // request can be made again.
    if (mCancelled) {
        mCancelled = false;
        return false;
    }
    mTargetVisible = visible;
    LOG_NOTICE("gui", "I'm visible " + std::to_string(visible ? 1 : 0) + " :" + mComponent->GetName() +
                          " for animation " + GetListenerName());
    mStep = 0;
    mLastTickMs = DeclarativeUI::WidgetNowMs();
    mTimer->Stop();
    const std::string& type = mSettings.type;
    if (visible) {
        // The component has to be visible before the first frame, or a "show" animation would play
        // unseen.
        mComponent->juce::Component::setVisible(true);
        if (type != "show")
            return type == "hide";
    } else if (type != "hide") {
        return true;
    }
    Play();
    return false;
}

void Animation::Play()
{
    // Strip pictures are requested from 1 up, which matches the + 1 in ShowFrame.
    if (mSettings.preloadImages && !mSettings.imgPath.empty())
        for (int frame = 1; frame <= mSettings.timing.frameCount; ++frame)
            mComponent->GetImageVariantFromAttribute(kStripAttribute, frame);
    if (mSettings.drawAsImage)
        mComponent->SetCachedImage(mComponent->CreateCachedImage());
    mStarted();
    // At speed 0 the animation waits at its first frame until SetRelativeSpeed makes the speed
    // nonzero and calls Tick.
    if (mRelativeSpeed != 0.0f)
        Tick();
}

void Animation::Tick()
{
    if (!mComponent)
        return;
    const int frames = mSettings.timing.frameCount;
    // In real time the frame follows the clock, so late ticks skip frames; otherwise the ++mStep
    // below moves on by one per tick.
    if (mSettings.realTime)
        mStep = mSettings.timing.FrameAt(ElapsedMs());
    // With 10 frames, steps 0 to 9 are drawn and the tick that finds step 10 finishes, so the last
    // frame stays up for one period.
    if (mStep >= frames) {
        Finish();
        return;
    }
    if (mStep == frames - 1)
        mLastStep();
    ApplyAlpha();
    ShowFrame(mStep);
    ++mStep;
    if (mSpeedSet)
        mLastTickMs = DeclarativeUI::WidgetNowMs();
    if (const int period = mSettings.timing.PeriodMs(mRelativeSpeed); period > 0)
        mTimer->Start(period);
}

void Animation::Finish()
{
    // Handlers of "AnimationEnded" run before the component is hidden and before a loop restarts.
    mEnded();
    if (mSettings.resetStepAtEnd)
        mStep = 0;
    if (mSettings.drawAsImage)
        mComponent->SetCachedImage(juce::Image());
    mTimer->Stop();
    if (ChangesVisibility() && !mTargetVisible)
        mComponent->juce::Component::setVisible(false);
    if (mSettings.loop) {
        StartAnimation(mTargetVisible);
    } else if (mSettings.resetStepAtEnd) {
        mComponent->SetCachedImage(juce::Image());
        mComponent->repaint();
    }
}

bool Animation::ChangesVisibility() const
{
    return mSettings.type == "show" || mSettings.type == "hide";
}

void Animation::ShowFrame(int frame)
{
    if (!mSettings.imgPath.empty() && !mSettings.drawAsImage)
        mComponent->SetCachedImage(mComponent->GetImageVariantFromAttribute(
            kStripAttribute, mSettings.timing.Picture(frame, mSettings.reversed) + 1));
    mComponent->repaint();
}

void Animation::ApplyAlpha()
{
    const float begin = mSettings.alphaBegin;
    const float end = mSettings.alphaEnd;
    // A negative begin or end alpha turns the fade off.
    if (begin < 0.0f || end < 0.0f)
        return;
    // The easing is applied to the interpolated alpha, not to the progress.
    const float alpha =
        ApplyEasing(mSettings.easing, begin + (end - begin) * mSettings.timing.Progress(mStep));
    // JUCE keeps alpha in 8 bits, so the value is rounded to the same steps before comparing: 0.5
    // becomes 128/255, about 0.502. An unrounded value would differ from getAlpha() and cause
    // needless setAlpha calls.
    const float stored = std::clamp(std::round(std::clamp(alpha, 0.0f, 1.0f) * 255.0f), 0.0f, 255.0f) /
                         255.0f;
    if (mComponent->getAlpha() != stored)
        mComponent->setAlpha(stored);
}

int Animation::ElapsedMs() const
{
    return static_cast<int>(DeclarativeUI::WidgetNowMs() - mLastTickMs);
}

void Animation::ComponentChanged(DeclarativeUI::SmartComponent* component)
{
    const auto* button = dynamic_cast<const Button*>(component);
    const bool onOrOff = mSettings.type == "on" || mSettings.type == "off";
    // Only "on" and "off" animations follow a button, and only when its toggle state matches their
    // type. They restart from frame 0 through Tick, without the "AnimationStarted" signal.
    if (!button || !onOrOff || button->GetToggleState() != (mSettings.type == "on"))
        return;
    mStep = 0;
    mTimer->Stop();
    Tick();
}

void Animation::ComponentDeleted(DeclarativeUI::SmartComponent* component)
{
    if (component != mComponent)
        return;
    mTimer->Stop();
    // Tick and the destructor both test this pointer, so neither touches the deleted component.
    mComponent = nullptr;
}

void Animation::SetRelativeSpeed(double speed)
{
    mSpeedSet = true;
    const float previous = mRelativeSpeed;
    mRelativeSpeed = static_cast<float>(speed);
    if (mRelativeSpeed == 0.0f) {
        mTimer->Stop();
    } else if (previous == 0.0f) {
        Tick();
    } else if (mTimer->IsRunning()) {
        // The wait already served is taken off the new period: with a period of 40 ms and 15 ms
        // elapsed, the next tick comes in 25 ms. The minimum of 1 covers a period that has already
        // passed.
        mTimer->Start(std::max(1, mSettings.timing.PeriodMs(mRelativeSpeed) - ElapsedMs()));
    }
}

void Animation::SetReversed(int value)
{
    const bool reversed = value > 0;
    if (reversed == mSettings.reversed)
        return;
    mSettings.reversed = reversed;
    if (mTimer->IsRunning())
        mStep = mSettings.timing.frameCount - mStep - 1;
    else
        StartAnimation(true);
}

void Animation::SetImgPath(const std::string& path)
{
    mSettings.imgPath = path;
    if (!mComponent)
        return;
    // A strip that can't be found is logged here, where the constructor would throw.
    if (path.empty() || !mComponent->SetImageAttributeFromPath(path + mSettings.imgExt, kStripAttribute))
        LOG_ERROR("gui", "Can't find image strip " + path + " for slider " + mComponent->GetName());
    if (!path.empty() && !mSettings.drawAsImage)
        ShowFrame(mStep);
}

bool Animation::IsPlaying() const
{
    return mTimer->IsRunning();
}

}  // namespace Velmara::JuceVelmaraLib
