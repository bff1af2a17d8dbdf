#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/actions/Animation/FrameTiming.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ActionCreation;
class IWidgetTimer;
class SmartComponent;
}  // namespace DeclarativeUI

// The "animation" action: plays the frames of an image strip ("img-path", "img-ext") on a
// component over "time-ms" in "nb-step" frames (at least 2), optionally fading its alpha
// ("alpha-fading", "alpha-begin", "alpha-end", "easing"). Type "show" plays after the component
// appears, "hide" plays and then hides it; "on" and "off" play when a button switches on or off.
// Options: "reverse", "reset-step-at-end", "preload-images", "draw-as-image", "trig-on-signal",
// "trig-even-on-first-time", "loop", "real-time". Signals "AnimationStarted", "AnimationLastStep",
// "AnimationEnded"; slots "TrigAnimation", "SetImgPath" (string), "CancelAnimation",
// "ResetAnimationCancelled", "SetRelativeSpeed" (double), "SetReversed" (int), "SetEnabled" (int).
// Frames come from a widget timer. Message thread only.
class Animation : public DeclarativeUI::ISmartComponentListener,
                  public DeclarativeUI::Slots,
                  public DeclarativeUI::Signals {
public:
    struct Settings {
        FrameTiming timing;
        std::string type;  // "show", "hide", "on" or "off"
        std::string imgPath;
        std::string imgExt = ".png";
        bool reversed = false;
        bool resetStepAtEnd = true;
        bool preloadImages = true;
        bool drawAsImage = false;
        float alphaBegin = -1.0f;  // below 0: no fading
        float alphaEnd = -1.0f;
        int easing = 0;
        bool trigOnSignal = false;
        bool trigEvenOnFirstTime = false;
        bool loop = false;
        bool realTime = false;
    };

    Animation(const std::string& title, DeclarativeUI::SmartComponent& component, Settings settings);
    ~Animation() override;

    // Reads the element; a bad type, "on"/"off" on no button, fewer than 2 frames or a strip that
    // cannot be found throw CException.
    static std::unique_ptr<Animation> Create(const DeclarativeUI::ActionCreation& creation);

    bool CanChangeVisibility(DeclarativeUI::SmartComponent* component, bool visible) override;
    void ComponentChanged(DeclarativeUI::SmartComponent* component) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    // Starts towards the visibility; answers whether the caller's own change may proceed.
    bool StartAnimation(bool visible);
    void SetRelativeSpeed(double speed);
    void SetReversed(int value);
    void SetImgPath(const std::string& path);

    int GetStep() const { return mStep; }
    bool IsPlaying() const;

private:
    void RegisterSlotsAndSignals();
    void Play();
    void Tick();
    void ShowFrame(int frame);
    // Hides the component at the end of a "hide" animation; "on" and "off" leave it shown.
    void Finish();
    bool ChangesVisibility() const;
    void ApplyAlpha();
    int ElapsedMs() const;

    DeclarativeUI::SmartComponent* mComponent;
    Settings mSettings;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
    bool mEnabled = true;
    float mRelativeSpeed = 1.0f;
    bool mSpeedSet = false;
    bool mFirstSeen = false;
    bool mCancelled = false;
    int mStep = 0;
    bool mTargetVisible = false;
    bool mRequestedVisible = false;
    std::uint32_t mLastTickMs = 0;
    boost::signals2::signal<void()> mStarted;
    boost::signals2::signal<void()> mLastStep;
    boost::signals2::signal<void()> mEnded;
};

}  // namespace Velmara::JuceVelmaraLib
