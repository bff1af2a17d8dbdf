#pragma once

#include "jucevelmaralib/src/widgets/sliders/features/WithFader.h"

#include "jucevelmaralib/src/SmartComponent/MouseListener.h"
#include "jucevelmaralib/src/SmartComponent/Timer.h"

#include <cstdint>

namespace Velmara::JuceVelmaraLib {

// The "autofold" feature: a fader whose cap paddings fold while the pointer is away from the
// slider and its children and unfold while it is over them, eased over the animation duration
// in 10 ms steps. A duration of 0 jumps to the target.
class WithAutoFoldFader : public WithFader {
public:
    static constexpr int kStepMs = 10;

    WithAutoFoldFader() = default;
    WithAutoFoldFader(const WithAutoFoldFader&) = delete;
    WithAutoFoldFader& operator=(const WithAutoFoldFader&) = delete;

    static void RegisterAttributes(AttributesHolder::AttributeTable& table);
    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);

    void Fold() { StartAnimation(mFoldedHeight, mFoldedWidth); }
    void Unfold() { StartAnimation(mUnfoldedHeight, mUnfoldedWidth); }
    void AnimationStep();

    int GetPaddingHeight() const { return mPaddingHeight; }
    int GetPaddingWidth() const { return mPaddingWidth; }
    MouseListener& GetMouseListener() { return mMouseListener; }
    Timer& GetFoldTimer() { return mFoldTimer; }

private:
    void StartAnimation(float targetHeight, float targetWidth);
    int GetDuration() const { return static_cast<int>(mFoldAnimationDurationMs); }
    void SetDuration(int ms) { mFoldAnimationDurationMs = static_cast<std::uint32_t>(ms); }

    MouseListener mMouseListener;
    Timer mFoldTimer;
    std::uint32_t mAnimationStart = 0;
    float mFoldedHeight = 0.0f;
    float mFoldedWidth = 0.0f;
    float mUnfoldedHeight = 0.0f;
    float mUnfoldedWidth = 0.0f;
    float mTargetHeight = 0.0f;
    float mTargetWidth = 0.0f;
    float mStartHeight = 0.0f;
    float mStartWidth = 0.0f;
    std::uint32_t mFoldAnimationDurationMs = 500;
};

template <>
inline constexpr bool kSliderPartBuilt<WithAutoFoldFader> = true;

template <>
struct SliderFeatureTraits<WithAutoFoldFader> : SliderFeatureTraits<WithFader> {};

}  // namespace Velmara::JuceVelmaraLib
