/*
 * Animates a fader's cap paddings between two sizes read from XML. ReadXml takes the base fader's
 * paddings as the unfolded size, reads the folded size, starts folded and connects the timer and
 * mouse listener. Entering or leaving the slider then calls Unfold or Fold, which both go through
 * StartAnimation; from there AnimationStep runs on the timer until the duration has passed.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithAutoFoldFader.h"

#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"

#include "declarativecore/XMLUtils.h"

#include <cfloat>

namespace Velmara::JuceVelmaraLib {

void WithAutoFoldFader::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    WithFader::RegisterAttributes(table);
    table
        .AddRealMember<WithAutoFoldFader>("fader-padding-fold-height", &WithAutoFoldFader::mFoldedHeight,
                                          0.0f)
        .AddRealMember<WithAutoFoldFader>("fader-padding-fold-width", &WithAutoFoldFader::mFoldedWidth, 0.0f)
        .AddIntAttribute<WithAutoFoldFader>("fold-animation-duration-ms", &WithAutoFoldFader::GetDuration,
                                            &WithAutoFoldFader::SetDuration, 500);
}

void WithAutoFoldFader::ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                                const DeclarativeUI::ParametersAttributes& parameters)
{
    // The base must read first: it fills the paddings that are saved below as the unfolded size,
    // before they are overwritten with the folded one.
    WithFader::ReadXml(node, title, shared, parameters);
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = shared.numericConstants;
    mUnfoldedHeight = static_cast<float>(mPaddingHeight);
    mUnfoldedWidth = static_cast<float>(mPaddingWidth);
    mFoldedHeight = XMLUtils::GetBoundedFloatAttribute(node, style, "fader-padding-fold-height",
                                                       mFoldedHeight, FLT_MAX, constants);
    mFoldedWidth = XMLUtils::GetBoundedFloatAttribute(node, style, "fader-padding-fold-width", mFoldedWidth,
                                                      FLT_MAX, constants);
    mFoldAnimationDurationMs = XMLUtils::GetBoundedUnsignedAttribute(
        node, style, "fold-animation-duration-ms", mFoldAnimationDurationMs, 4294967295u, constants);
    mPaddingHeight = static_cast<int>(mFoldedHeight);
    mPaddingWidth = static_cast<int>(mFoldedWidth);
    mFoldTimer.SetCallback([this] { AnimationStep(); });
    mMouseListener.onEnter = [this](const juce::MouseEvent&) { Unfold(); };
    mMouseListener.onExit = [this](const juce::MouseEvent&) { Fold(); };
    mMouseListener.AttachTo(*GetSlider(), true);
}

void WithAutoFoldFader::StartAnimation(float targetHeight, float targetWidth)
{
    // Starting from the current paddings, not from the opposite end, lets a fold be reversed half
    // way without a jump.
    mStartHeight = static_cast<float>(mPaddingHeight);
    mStartWidth = static_cast<float>(mPaddingWidth);
    mTargetHeight = targetHeight;
    mTargetWidth = targetWidth;
    mAnimationStart = DeclarativeUI::WidgetNowMs();
    mFoldTimer.startTimer(kStepMs);
}

void WithAutoFoldFader::AnimationStep()
{
    // Cutting the difference to 32 bits keeps it right when the millisecond count wraps.
    const auto elapsed = static_cast<std::uint32_t>(DeclarativeUI::WidgetNowMs() - mAnimationStart);
    // The zero check guards the division below and sends a duration of 0 straight to the target.
    if (mFoldAnimationDurationMs > 0 && elapsed <= mFoldAnimationDurationMs) {
        const float t = static_cast<float>(elapsed) / static_cast<float>(mFoldAnimationDurationMs);
        // Slow at both ends, with the halves meeting at 0.5: t = 0.25 gives 0.125 and t = 0.75
        // gives 0.875.
        const float eased = t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f;
        mPaddingHeight = static_cast<int>((mTargetHeight - mStartHeight) * eased + mStartHeight);
        mPaddingWidth = static_cast<int>((mTargetWidth - mStartWidth) * eased + mStartWidth);
    } else {
        // Sets the target itself, since a late step may arrive well past the duration without
        // having drawn the end.
        mPaddingHeight = static_cast<int>(mTargetHeight);
        mPaddingWidth = static_cast<int>(mTargetWidth);
        mFoldTimer.stopTimer();
    }
    GetSlider()->repaint();
}

}  // namespace Velmara::JuceVelmaraLib
