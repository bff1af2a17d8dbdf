#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/Timer.h"

#include "declarativecore/SShared.h"

#include <cfloat>
#include <cstdint>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The "autofade" feature: the slider is transparent at rest, fades in when its painted value
// changes, stays opaque while changes keep coming and fades out after an idle time. The slot
// "SetForceFadeIn" holds it opaque. A duration of 0 jumps to the end of its fade.
class WithAutoFade : public SliderFeature {
public:
    // The fading, on a widget timer: 17 ms steps while fading, the idle time while opaque.
    class FadeTimer {
    public:
        static constexpr int kStepMs = 17;

        FadeTimer(ISlider& slider, std::int64_t fadeInMs, std::int64_t idleMs, std::int64_t fadeOutMs,
                  bool hideWhenTransparent);

        void timerCallback();
        void StartFadeIn();
        // A counted change of the painted value.
        void OnActivity();
        // Non-zero holds the slider opaque; zero lets it fade out after the idle time.
        void ForceFadeIn(int value);

        bool IsRunning() const { return mTimer.isTimerRunning(); }
        int GetInterval() const { return mTimer.getTimerInterval(); }

    private:
        void BeginFadeIn(std::uint32_t now);
        void SetAlpha(float alpha);

        ISlider& mSlider;
        Timer mTimer;
        std::uint32_t mFadeOutStart = 0;
        std::uint32_t mLastActivity = 0;
        std::uint32_t mFadeInStart = 0;
        std::int64_t mFadeInTimeMs;
        std::int64_t mIdleTimeMs;
        std::int64_t mFadeOutTimeMs;
        bool mFadingIn = false;
        bool mFadingOut = false;
        bool mForceFadeIn = false;
        bool mHideWhenTransparent;
    };

    WithAutoFade() = default;
    WithAutoFade(const WithAutoFade&) = delete;
    WithAutoFade& operator=(const WithAutoFade&) = delete;

    static void RegisterAttributes(AttributesHolder::AttributeTable& table);
    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    void OnParameterChanged(int paramId);

    FadeTimer* GetFadeTimer() { return mFadeTimer.get(); }

private:
    int GetFadeInTime() const { return static_cast<int>(mFadeInTimeMs); }
    void SetFadeInTime(int ms) { mFadeInTimeMs = static_cast<std::uint32_t>(ms); }
    int GetIdleTime() const { return static_cast<int>(mIdleTimeMs); }
    void SetIdleTime(int ms) { mIdleTimeMs = static_cast<std::uint32_t>(ms); }
    int GetFadeOutTime() const { return static_cast<int>(mFadeOutTimeMs); }
    void SetFadeOutTime(int ms) { mFadeOutTimeMs = static_cast<std::uint32_t>(ms); }

    std::uint32_t mFadeInTimeMs = 100;
    std::uint32_t mIdleTimeMs = 100;
    std::uint32_t mFadeOutTimeMs = 100;
    bool mHideWhenTransparent = false;
    int mLastNotifiedParamId = -1;
    float mLastValue = FLT_MAX;
    std::unique_ptr<FadeTimer> mFadeTimer;
};

template <>
inline constexpr bool kSliderPartBuilt<WithAutoFade> = true;

template <>
struct SliderFeatureTraits<WithAutoFade> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool parameterChanged = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
