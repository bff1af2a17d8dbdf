/*
 * Draws a modulation amount as a span starting at the slider's value, and lets the mouse edit that
 * amount while edit mode is on. The amount is a second parameter of the slider whose middle,
 * kNoModulation, means none. ReadXml finds the parameters and registers the slots, SetEditMode
 * switches between plain feedback and amount editing, and the mouse hook then redirects drags to
 * the amount, where CombineValue adds the dead zones. Most methods do nothing of their own outside
 * edit mode.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithModulationDisplay.h"

#include "jucevelmaralib/src/widgets/sliders/features/FeatureSupport.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr float kAmountSensitivity = 0.0026666667f;
constexpr int kCtrlOrRight = juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::rightButtonModifier;

// std::popcount accepts unsigned types only, hence the cast.
int BitCount(int mask)
{
    return std::popcount(static_cast<unsigned>(mask));
}

// The amount's text as a reversed amount reads: "-" dropped, or put before a positive number.
std::string ReversedAmountText(std::string text)
{
    // front() below must not be called on an empty string.
    if (text.empty())
        return text;
    if (text.front() == '-')
        return text.substr(1);
    // strtod reads the leading number and ignores the rest, so "3.5 dB" becomes "-3.5 dB". Zero,
    // or a text without a leading number, gives 0 and stays as it is.
    if (std::strtod(text.c_str(), nullptr) > 0.0)
        return "-" + text;
    return text;
}

}  // namespace

// Has the two-argument form that the attribute table is given; the owner is not used.
int WithModulationDisplay::ParseMouseModifier(const std::string& text, const std::string& /*owner*/)
{
    return ISlider::ParseMouseModifier(text);
}

void WithModulationDisplay::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    using M = WithModulationDisplay;
    WithFeedback::RegisterAttributes(table);
    // The default hover colour has alpha 0, which SpanColour takes as no hover colour at all.
    table.AddColourMember<M>("mod-color", &M::mModColour, juce::Colour(0xFFE88723u))
        .AddColourMember<M>("mod-inactive-color", &M::mInactiveColour, juce::Colour(0xFFA0A0A0u))
        .AddColourMember<M>("mod-no-amount-color", &M::mNoAmountColour, juce::Colour(0xFFA0A0A0u))
        .AddColourMember<M>("mod-hover-color", &M::mHoverColour, juce::Colour(0x00FFFFFFu))
        .AddParsedIntAttribute<M>("mod-amount-click", &M::GetAmountClick, &M::SetAmountClick, 0,
                                  &M::ParseMouseModifier)
        .AddParsedIntAttribute<M>("mod-base-click", &M::GetBaseClick, &M::SetBaseClick,
                                  juce::ModifierKeys::shiftModifier, &M::ParseMouseModifier)
        .AddBoolMember<M>("mod-reverse", &M::mModReverse, false)
        .AddRealMember<M>("mod-range-multiplier", &M::mRangeMultiplier, 1.0f)
        .AddRealMember<M>("mod-dead-zone", &M::mDeadZone, 0.075f)
        .AddBoolMember<M>("show-empty-amount", &M::mShowEmptyAmount, false)
        .AddBoolMember<M>("use-dest-index-as-feedback-offset", &M::mDestinationIndexAsOffset, false)
        .AddBoolMember<M>("mod-assign-always-on", &M::mEditModeAlwaysOn, false);
}

// Each read falls back to the member's present value, so an attribute that is left out changes
// nothing.
void WithModulationDisplay::ReadXml(const XmlNode* node, const std::string& title,
                                    DeclarativeUI::SShared& shared,
                                    const DeclarativeUI::ParametersAttributes& parameters)
{
    WithFeedback::ReadXml(node, title, shared, parameters);
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = shared.numericConstants;
    const auto colour = [&](const char* name, juce::Colour fallback) {
        return AColour::ReadColourAttribute(node, name, style, fallback, shared);
    };
    const auto flag = [&](const char* name, bool fallback) {
        return GetStyledBoolAttribute(node, style, name, fallback, constants);
    };
    const auto number = [&](const char* name, float fallback) {
        return XMLUtils::GetBoundedFloatAttribute(node, style, name, fallback, FLT_MAX, constants);
    };
    mModColour = colour("mod-color", mModColour);
    mInactiveColour = colour("mod-inactive-color", mInactiveColour);
    mNoAmountColour = colour("mod-no-amount-color", mNoAmountColour);
    mHoverColour = colour("mod-hover-color", mHoverColour);
    mAmountClick = ISlider::ReadMouseModifierAttribute(node, "mod-amount-click", shared, mAmountClick);
    mBaseClick = ISlider::ReadMouseModifierAttribute(node, "mod-base-click", shared, mBaseClick);
    // Amount() uses this index without a check, also while painting, so a slider without
    // "mod-amount" is refused here.
    mAmountIndex = parameters.GetParamIndexByName("mod-amount");
    if (mAmountIndex == -1)
        ThrowXmlError(
            "(" + title + ") : WithModulationDisplay requires a multiple-param with title \"mod-amount\" ",
            "widgets/sliders/WithModulationDisplay", __LINE__);
    // Optional: with -1, IsActive treats the modulation as active.
    mActivatedIndex = parameters.GetParamIndexByName("mod-activated");
    mModReverse = flag("mod-reverse", mModReverse);
    mRangeMultiplier = number("mod-range-multiplier", mRangeMultiplier);
    mDeadZone = number("mod-dead-zone", mDeadZone);
    mShowEmptyAmount = flag("show-empty-amount", mShowEmptyAmount);
    mDestinationIndexAsOffset = flag("use-dest-index-as-feedback-offset", mDestinationIndexAsOffset);
    mEditModeAlwaysOn = flag("mod-assign-always-on", mEditModeAlwaysOn);
    if (mHideSliderIfNotAssigned)
        mShowSliderWhenAssigning = flag("show-slider-when-assigning", mShowSliderWhenAssigning);
    // The signal is registered before SetEditMode, which can already send it. SetEditMode comes
    // last because it also reads the amount index and the visibility flags set above.
    RegisterSignalAndSlots();
    SetEditMode(mEditModeAlwaysOn);
}

// The slots capture this, so they must not be called once the feature is destroyed.
void WithModulationDisplay::RegisterSignalAndSlots()
{
    ISlider& slider = *GetSlider();
    slider.RegisterSignal("HasModulation", &mHasModulation);
    using TextSlot = void(const std::string&);
    slider.RegisterSlot<TextSlot>("SetModColor",
                                  [this](const std::string& text) { SetColourFromSlot(mModColour, text); });
    slider.RegisterSlot<TextSlot>("SetModHoverColor",
                                  [this](const std::string& text) { SetColourFromSlot(mHoverColour, text); });
    slider.RegisterSlot<void()>("SetAmountUnipolar", [this] { SetAmountBipolar(false); });
    slider.RegisterSlot<void()>("SetAmountBipolar", [this] { SetAmountBipolar(true); });
    slider.RegisterSlot<void(int)>("SetAmountPolarity",
                                   [this](int bipolar) { SetAmountBipolar(bipolar != 0); });
    slider.RegisterSlot<void(int)>("ShowHideModulation", [this](int on) { SetEditMode(on != 0); });
}

// A text that can't be parsed is logged and the old colour kept. A new colour is stored even if no
// repaint is asked for, and shows at the next paint.
void WithModulationDisplay::SetColourFromSlot(juce::Colour& member, const std::string& text)
{
    const auto colour = AColour::TryParseHexColour(text);
    if (!colour) {
        LOG_ERROR("gui", "WithModulationDisplay: not a colour: ", text);
        return;
    }
    if (*colour == member)
        return;
    member = *colour;
    if (mEditMode && Amount() != kNoModulation)
        GetSlider()->repaint();
}

int WithModulationDisplay::GetAmountParamId() const
{
    return GetSlider()->GetParamIdFromIdx(mAmountIndex);
}

float WithModulationDisplay::Amount()
{
    return GetSlider()->GetParamController(GetAmountParamId())->GetNormalizedValue();
}

// Exactly 0.5 counts as inactive.
bool WithModulationDisplay::IsActive()
{
    if (mActivatedIndex == -1)
        return true;
    ISlider& slider = *GetSlider();
    return slider.GetParamController(slider.GetParamIdFromIdx(mActivatedIndex))->GetNormalizedValue() > 0.5f;
}

float WithModulationDisplay::GetModulationOrigin()
{
    ISlider& slider = *GetSlider();
    return slider.GetDisplayedValue(slider.GetMainParameterId());
}

// The order sets the priority: inactive wins over hover, and hover over the amount colours. The
// no-amount colour is reached from Paint only with show-empty-amount, since Paint returns earlier
// otherwise.
juce::Colour WithModulationDisplay::SpanColour(float extent)
{
    if (!IsActive())
        return mInactiveColour;
    if (mHoverColour.getAlpha() != 0 && GetSlider()->ShowAsActive())
        return mHoverColour;
    return extent == 0.0f ? mNoAmountColour : mModColour;
}

void WithModulationDisplay::Paint(juce::Graphics& g)
{
    if (!mEditMode) {
        WithFeedback::Paint(g);
        return;
    }
    const float sign = mModReverse ? -1.0f : 1.0f;
    // Stretches the amount around its middle to -1..1: 0.75 gives 0.5, or -0.5 when reversed.
    const float extent = 2.0f * (Amount() - kNoModulation) * sign;
    if (extent == 0.0f && !mShowEmptyAmount)
        return;
    ISlider& slider = *GetSlider();
    const juce::Colour colour =
        WithLearnOverlay(SpanColour(extent), slider.GetMidiAssignable(GetAmountParamId()));
    // The range multiplier enters here, in the drawn length; the stored amount is not scaled by
    // it.
    slider.DrawValueSpan(g, GetModulationOrigin(), TransformAmount(extent * mRangeMultiplier), colour, 1.0f,
                         mBipolarAmount);
    // Painted after the span, so the feedback lies on top of it.
    if (mOverModulation)
        WithFeedback::Paint(g);
}

// Redirects the mouse by replacing paramId and returns false on each path, so the event itself is
// not consumed.
bool WithModulationDisplay::HandleMouseHook(int /*eventKind*/, const juce::MouseEvent& e, int& paramId)
{
    if (!mEditMode)
        return false;
    const int mods = e.mods.getRawFlags();
    // A mask of 0 matches whatever is held. With the attribute defaults, amount 0 and base shift,
    // a plain drag therefore edits the amount and a shift drag the base value.
    const bool amountHeld = (mods & mAmountClick) == mAmountClick;
    // When both masks match, the one with more keys wins, and a tie goes to the base. With
    // ctrl+shift for the amount and shift for the base, holding both keys edits the amount.
    const bool baseWins = (mods & mBaseClick) == mBaseClick && BitCount(mBaseClick) >= BitCount(mAmountClick);
    if (amountHeld && !baseWins)
        paramId = GetAmountParamId();
    return false;
}

// The sign turns the drag round for a reversed amount. Paint turns the extent round as well, so
// the drawn span still follows the mouse. The ctrl or right button result carries the sign too.
float WithModulationDisplay::GetDragSensitivity(const juce::MouseEvent& e, int paramId)
{
    if (!mEditMode || paramId != GetAmountParamId())
        return ISlider::kNoSensitivity;
    const float sign = mModReverse ? -1.0f : 1.0f;
    if ((e.mods.getRawFlags() & kCtrlOrRight) != 0)
        return sign * static_cast<float>(ISlider::kNoSensitivity);
    return sign * kAmountSensitivity;
}

// Adds delta to the amount and makes it hold at three places: at no modulation, and where the end
// of the span reaches 0 or 1. The drag must go mDeadZone past such a place before the amount moves
// on. The second result asks for a new anchor, so that later deltas start beyond the hold and
// don't pay for it again.
CombinedValue WithModulationDisplay::CombineValue(float oldAmount, float delta, int paramId)
{
    // The value -1 lies outside the normalised range, so it can't be mistaken for an amount.
    if (paramId != GetAmountParamId() || mDeadZone == 0.0f)
        return {-1.0f, false};
    const float a = oldAmount;
    const float d = mDeadZone;
    const float x = a + delta;
    float h = x;
    bool flag = false;
    bool centreCase = true;
    // With a dead zone of 0.075 and an amount of 0.6, a delta of -0.15 gives x = 0.45 and h =
    // min(0.525, 0.5), so the amount holds at 0.5. A delta of -0.2 gives 0.475, which is past the
    // middle and below 0.49, so a new anchor is asked for.
    if (a > kNoModulation && x <= kNoModulation) {
        h = std::min(x + d, kNoModulation);
        flag = h < 0.49f;
    } else if (a < kNoModulation && x >= kNoModulation) {
        h = std::max(x - d, kNoModulation);
        flag = h > 0.51f;
    } else if (a == kNoModulation) {
        // Leaving the middle costs no dead zone: h stays x, and a new anchor is asked for once the
        // move exceeds 0.01.
        flag = std::abs(delta) > 0.01f;
    } else {
        centreCase = false;
    }
    const float m = GetModulationOrigin();
    // With the value near 0 or 1, one span limit falls together with the middle: at m = 0, (1 - m)
    // / 2 is 0.5. Going on would apply the dead zone a second time for the same place.
    if (centreCase && (m < 0.02f || m > 0.98f))
        return {h, flag};
    // The span ends at m + 2a - 1, so it is below 0 when 2a + m < 1 and above 1 when 2a + m > 2.
    // For m = 0.3 the amounts at these limits are 0.35 and 0.85.
    const bool oldBelow = 2.0f * a + m < 1.0f;
    const bool oldAbove = 2.0f * a + m > 2.0f;
    bool newBelow = 2.0f * h + m < 1.0f;
    bool newAbove = 2.0f * h + m > 2.0f;
    if (newBelow && !oldBelow) {
        // With m = 0.3 and a = 0.4, a raw result of 0.3 is held at min(0.35, 0.375) = 0.35. A raw
        // result of 0.2 gives 0.275 and has passed the limit.
        h = std::min((1.0f - m) / 2.0f, h + d);
        // The state is worked out again from the held amount, with a margin of 0.02. Sitting on
        // the limit thus counts as not crossed, and rounding there can't ask for a new anchor.
        newBelow = 2.0f * h + m < 0.98f;
    } else if (oldBelow && !newBelow) {
        h = std::max(h - d, (1.0f - m) / 2.0f);
        // On the way back the margin lies on the other side: an amount held on the limit still
        // counts as below, and the state changes once 2h + m reaches 1.02.
        newBelow = 2.0f * h + m - 0.01f < 1.01f;
    } else if (newAbove && !oldAbove) {
        // The upper limit mirrors the lower one: the amount holds at 1 - m / 2 until the drag has
        // gone the dead zone further.
        h = std::max(1.0f - m / 2.0f, h - d);
        newAbove = 2.0f * h + m - 0.01f > 2.01f;
    } else if (oldAbove && !newAbove) {
        h = std::min(1.0f - m / 2.0f, h + d);
        newAbove = 2.0f * h + m - 0.98f > 1.0f;
    }
    // A limit that was really passed shows as a state differing from the old one; an amount still
    // held on it does not.
    return {h, flag || oldBelow != newBelow || oldAbove != newAbove};
}

void WithModulationDisplay::UpdateDisplayState()
{
    // The conditional binds last: the whole "or" expression chooses between the two states.
    GetSlider()->mDisplayState = mEditMode || (mShown && mHideMainValue) ? 2 : 0;
}

void WithModulationDisplay::OnParameterChanged(int paramId)
{
    WithFeedback::OnParameterChanged(paramId);
    ISlider& slider = *GetSlider();
    if (mAssignedIndex != -1) {
        UpdateDisplayState();
        // Such a slider is made visible in edit mode even while it is not assigned. Outside edit
        // mode there is no amount to follow, so the method ends here.
        if (mShowSliderWhenAssigning) {
            if (!mEditMode)
                return;
            if (!mShown)
                slider.Show();
        }
    }
    if (!mEditMode)
        return;
    const bool isAmount = paramId == GetAmountParamId();
    const bool isActivated = mActivatedIndex != -1 && paramId == slider.GetParamIdFromIdx(mActivatedIndex);
    if (!isAmount && !isActivated)
        return;
    const float amount = Amount();
    const bool active = IsActive();
    // A notification that leaves both the amount and the activation as last recorded causes no
    // repaint.
    if ((isAmount && amount != mLastAmount) || (isActivated && active != mLastActive))
        slider.repaint();
    mLastAmount = amount;
    mLastActive = active;
    // Sent for each amount or activation notification in edit mode, whether or not the result
    // differs from the last one sent.
    mHasModulation(mEditMode && amount != kNoModulation && active ? 1 : 0);
}

// Once edit mode is on with mod-assign-always-on, the first condition makes later calls return, so
// the ShowHideModulation slot can't switch it off.
void WithModulationDisplay::SetEditMode(bool on)
{
    if ((mEditModeAlwaysOn && mEditMode) || on == mEditMode)
        return;
    mEditMode = on;
    ISlider& slider = *GetSlider();
    if (mShowSliderWhenAssigning) {
        if (on && !slider.isVisible())
            slider.Show();
        else if (!on && slider.isVisible() && !mShown)
            slider.Hide();
    }
    const float amount = Amount();
    if (on) {
        // Outside edit mode the changes are not followed: what is drawn from now on is the reference.
        mLastAmount = amount;
        mLastActive = IsActive();
    }
    mHasModulation(amount != kNoModulation && on ? 1 : 0);
    UpdateDisplayState();
    // No repaint is needed when the value rests at its origin, the middle for a bipolar slider and
    // 0 otherwise, and there is no amount.
    const float origin = slider.IsBipolar() ? 0.5f : 0.0f;
    if (!(slider.GetDisplayedValue(slider.GetPaintedParameterId()) == origin && amount == kNoModulation))
        slider.repaint();
}

void WithModulationDisplay::SetDestinationIndex(int index)
{
    if (mDestinationIndexAsOffset) {
        // Each destination has its own block of data behind the configured offset: with size 4,
        // configured offset 16 and index 3, reading starts at 28.
        mDataOffset = static_cast<std::uint32_t>(index) * mDataSize + mConfiguredDataOffset;
        // The history was gathered at the old offset and would mix two destinations.
        ClearHistory();
        if (mShown)
            GetSlider()->repaint();
    }
    mDestinationIndex = index;
}

void WithModulationDisplay::SetAmountBipolar(bool bipolar)
{
    if (bipolar == mBipolarAmount)
        return;
    mBipolarAmount = bipolar;
    // The new polarity is drawn at once only if there is a span to redraw; otherwise the next
    // paint picks it up.
    if (mEditMode && Amount() != kNoModulation)
        GetSlider()->repaint();
}

void WithModulationDisplay::CollectParameters(std::vector<DeclarativeUI::ParameterDescription>& descriptions)
{
    if (!mEditMode)
        return;
    ISlider& slider = *GetSlider();
    const int amount = GetAmountParamId();
    DeclarativeUI::ParameterDescription description = DescribeFeatureParameter(slider, amount);
    // Paint shows a reversed amount with the opposite sign, so the text is turned round to agree
    // with it.
    if (mModReverse)
        description.valueText = ReversedAmountText(description.valueText);
    description.colour = mModColour.getARGB();
    descriptions.push_back(std::move(description));
}

}  // namespace Velmara::JuceVelmaraLib
