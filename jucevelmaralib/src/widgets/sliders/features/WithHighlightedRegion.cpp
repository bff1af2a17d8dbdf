/*
 * Keeps a start and an end bound in step with a two-float data parameter, paints the stretch
 * between them and lets the mouse edit it. ReadXml must run first, because the other methods reach
 * the region through the index it stores. Edits go through SetRegion, which updates the members
 * before it writes the parameter, while outside changes arrive in OnParameterChanged and are read
 * back by LoadRegion. UpdateHasHighlight runs on those notifications and signals only when the
 * state flips.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithHighlightedRegion.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kHighlightedRegionOrigin = "widgets/sliders/features/WithHighlightedRegion";
constexpr std::uint32_t kRegionBytes = 2 * sizeof(float);
// Smallest distance kept when one bound is dragged against the other, and between the start and 1
// when the region is placed at the top.
constexpr float kMinimumWidth = 0.05f;
// Change per pixel: a drag of 25 pixels moves a bound by 0.1.
constexpr float kRegionSensitivity = 0.004f;
constexpr float kDoubleClickWidth = 0.25f;

}  // namespace

// The defaults are repeated in ReadXml and in the member initialisers, so a change here has to be
// made there too.
void WithHighlightedRegion::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    table
        .AddColourMember<WithHighlightedRegion>("highlight-color", &WithHighlightedRegion::mColour,
                                                juce::Colour(0xFFFFFF00u))
        .AddBoolMember<WithHighlightedRegion>("highlight-edit-range", &WithHighlightedRegion::mEditRange,
                                              true)
        .AddBoolMember<WithHighlightedRegion>("highlight-display-extremities",
                                              &WithHighlightedRegion::mDisplayExtremities, true);
}

void WithHighlightedRegion::ReadXml(const XmlNode* node, const std::string& title,
                                    DeclarativeUI::SShared& shared,
                                    const DeclarativeUI::ParametersAttributes& parameters)
{
    ISlider& slider = *GetSlider();
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    mColour = AColour::ReadColourAttribute(node, "highlight-color", style, mColour, shared);
    mEditRange = GetStyledBoolAttribute(node, style, "highlight-edit-range", true, shared.numericConstants);
    mDisplayExtremities =
        GetStyledBoolAttribute(node, style, "highlight-display-extremities", true, shared.numericConstants);
    mRegionIndex = parameters.GetParamIndexByName("highlighted-region");
    if (mRegionIndex < 0)
        ThrowXmlError("WithHighlightedRegion: Can't find highlighted-region parameter for component " + title,
                      kHighlightedRegionOrigin, __LINE__);
    // LoadRegion uses this controller without a null test, so a missing one has to be refused
    // here.
    const IParameterController* region = slider.GetParamController(GetRegionParamId());
    if (!region || !region->IsRawData() || region->GetRawValue().size != kRegionBytes)
        ThrowXmlError(
            "WithHighlightedRegion: highlighted-region parameter must be a data of size 8. (min value & max "
            "value)" +
                title,
            kHighlightedRegionOrigin, __LINE__);
    // These three are optional. An index of -1 means absent, which SwitchValue reads as 0 and
    // IsActive, for highlight-on, as permanently shown.
    mOnIndex = parameters.GetParamIndexByName("highlight-on");
    mEditIndex = parameters.GetParamIndexByName("highlight-edit");
    mHoverIndex = parameters.GetParamIndexByName("highlight-hover");
    slider.RegisterSignal("HasHighlight", &mHasHighlightSignal);
    slider.RegisterSlot<void()>("RemoveHighlight", [this] { ClearRegion(); });
    // A region the parameter already holds is shown from the start, and never overwritten as unset.
    LoadRegion();
    // mHasHighlight starts false, so a set region that is already edited or hovered at creation
    // raises the signal here.
    UpdateHasHighlight();
}

int WithHighlightedRegion::GetRegionParamId()
{
    return GetSlider()->GetParamIdFromIdx(mRegionIndex);
}

bool WithHighlightedRegion::LoadRegion()
{
    const IParameterController::RawValue data =
        GetSlider()->GetParamController(GetRegionParamId())->GetRawValue();
    // Absent data, or data of another size, counts as an unset region.
    std::array<float, 2> region{-1.0f, -1.0f};
    if (data.data && data.size == kRegionBytes)
        std::memcpy(region.data(), data.data, kRegionBytes);
    // The floats SetRegion has just written come back equal to the members, so its own
    // notification causes no second repaint.
    if (region[0] == mRegionStart && region[1] == mRegionEnd)
        return false;
    mRegionStart = region[0];
    mRegionEnd = region[1];
    return true;
}

float WithHighlightedRegion::SwitchValue(int index)
{
    ISlider& slider = *GetSlider();
    return index == -1 ? 0.0f : slider.GetDisplayedValue(slider.GetParamIdFromIdx(index));
}

void WithHighlightedRegion::OnParameterChanged(int paramId)
{
    ISlider& slider = *GetSlider();
    if (paramId == GetRegionParamId()) {
        if (LoadRegion())
            slider.repaint();
        // Needed even when LoadRegion found nothing new: SetRegion has stored the bounds by then
        // but does not raise the signal itself.
        UpdateHasHighlight();
        return;
    }
    for (const int index : {mOnIndex, mHoverIndex, mEditIndex}) {
        if (index != -1 && paramId == slider.GetParamIdFromIdx(index)) {
            slider.repaint();
            UpdateHasHighlight();
            return;
        }
    }
}

bool WithHighlightedRegion::IsActive()
{
    // With a highlight-on parameter, one of the two switches must pass 0.5: on 0.3 with hover 0.6
    // shows the region, on 0.3 with hover 0.3 does not.
    if (mOnIndex == -1 || SwitchValue(mOnIndex) > 0.5f)
        return true;
    return mHoverIndex != -1 && SwitchValue(mHoverIndex) > 0.5f;
}

bool WithHighlightedRegion::IsEditing()
{
    return IsActive() && mEditIndex != -1 && SwitchValue(mEditIndex) > 0.5f;
}

bool WithHighlightedRegion::IsHovered()
{
    // The threshold is lower than in IsActive: with highlight-on at 0.3, a hover of 0.3 raises
    // HasHighlight while Paint draws nothing.
    return mHoverIndex != -1 && SwitchValue(mHoverIndex) != 0.0f;
}

void WithHighlightedRegion::UpdateHasHighlight()
{
    const bool highlight = (IsEditing() || IsHovered()) && IsRegionSet();
    if (highlight == mHasHighlight)
        return;
    // Stored before the signal goes out, so a listener that asks HasHighlight() gets the new
    // state.
    mHasHighlight = highlight;
    mHasHighlightSignal(highlight ? 1 : 0);
}

void WithHighlightedRegion::Paint(juce::Graphics& g)
{
    if (!IsActive() || !IsRegionSet())
        return;
    // Hovering asks for the marks whatever highlight-display-extremities says; editing asks for
    // them only when it is set.
    const bool marks = (IsEditing() && mDisplayExtremities) || IsHovered();
    GetSlider()->DrawValueInterval(g, mRegionStart, mRegionEnd, mColour, 1.0f, marks);
}

void WithHighlightedRegion::SetRegion(float start, float end)
{
    if (start == mRegionStart && end == mRegionEnd)
        return;
    mRegionStart = start;
    mRegionEnd = end;
    std::array<char, kRegionBytes> bytes{};
    const std::array<float, 2> region{start, end};
    std::memcpy(bytes.data(), region.data(), kRegionBytes);
    ParameterValueRecord record;
    // The bytes of a float can be zero (0.5 has three such bytes), so the length travels beside
    // the text.
    record.isText = true;
    record.text = bytes.data();
    record.textLength = bytes.size();
    ISlider& slider = *GetSlider();
    slider.SetParamValueWithSource(GetRegionParamId(), record, true);
    slider.repaint();
}

void WithHighlightedRegion::PlaceAtMainValue(bool keepLowerStart)
{
    ISlider& slider = *GetSlider();
    const float value = slider.GetDisplayedValue(slider.GetMainParameterId());
    const float end = std::min(value + kDoubleClickWidth, 1.0f);
    const float top = 1.0f - kMinimumWidth;
    // A main value of 0.8 reaches the top and gives 0.8 to 1 when the lower start is kept, else
    // 0.95 to 1. At 0.98 both give 0.95 to 1.
    const float start = end == 1.0f ? (keepLowerStart ? std::min(value, top) : top) : value;
    SetRegion(start, end);
}

// Returns true when the event has been used up for the region. On false the caller goes on with
// paramId, which may have been redirected to the region parameter.
bool WithHighlightedRegion::HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId)
{
    ISlider& slider = *GetSlider();
    if (!IsEditing() || !mEditRange || paramId != slider.GetPaintedParameterId() || !IsRegionSet())
        return false;
    const int regionId = GetRegionParamId();
    const bool modified = (e.mods.getRawFlags() & (juce::ModifierKeys::shiftModifier |
                                                   juce::ModifierKeys::rightButtonModifier)) != 0;
    const float edited = modified ? mRegionStart : mRegionEnd;
    switch (eventKind) {
        case ISlider::kPress:
            slider.BeginDrag(e, regionId, edited);
            mLastModified = modified;
            return true;
        case ISlider::kDrag:
        case ISlider::kWheelDrag: {
            // Pressing or releasing the modifier in mid-drag swaps the edited bound. The changed
            // flag then re-anchors the drag on that bound's current value, so it does not jump.
            const float value =
                slider.MouseDrag(e, regionId, kRegionSensitivity, false, modified != mLastModified, edited);
            float start = mRegionStart;
            float end = mRegionEnd;
            if (modified) {
                start = value;
                // The moved start pushes the end: 0.47 against 0.5 gives 0.47 to 0.52. At 0.98 the
                // end stops at 1 and the start falls back to 0.95.
                if (start > end - kMinimumWidth) {
                    end = std::min(start + kMinimumWidth, 1.0f);
                    if (end == 1.0f)
                        start = 1.0f - kMinimumWidth;
                }
            } else {
                end = value;
                // The mirror case: an end at 0.42 pushes a start of 0.4 down to 0.37, and an end
                // at 0.03 gives 0 to 0.05.
                if (start > end - kMinimumWidth) {
                    start = std::max(end - kMinimumWidth, 0.0f);
                    if (start == 0.0f)
                        end = kMinimumWidth;
                }
            }
            SetRegion(start, end);
            mLastModified = modified;
            return true;
        }
        case ISlider::kDoubleClick:
            PlaceAtMainValue(false);
            return true;
        default:
            // Other events, such as the release, are left to the slider but aimed at the region,
            // so the gesture begun on it is also ended on it.
            paramId = regionId;
            return false;
    }
}

void WithHighlightedRegion::ResetRegion()
{
    // A region that is already set is left as it is; only an unset one is placed.
    if (!IsRegionSet())
        PlaceAtMainValue(true);
}

void WithHighlightedRegion::ClearRegion()
{
    SetRegion(-1.0f, -1.0f);
}

}  // namespace Velmara::JuceVelmaraLib
