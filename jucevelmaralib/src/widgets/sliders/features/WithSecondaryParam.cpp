/*
 * Lets one slider edit a second parameter by swapping the parameter id while a mouse event is
 * handled. A press with Shift or the right button sets mEditingSecondary, which redirects the drag
 * until the release, and the sensitivity and tooltip methods answer for the same parameter. With
 * mShowBoth the slider keeps showing the main value, and Paint and OnParameterChanged look after a
 * separate marker.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithSecondaryParam.h"

#include "jucevelmaralib/src/widgets/sliders/features/FeatureSupport.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

namespace Velmara::JuceVelmaraLib {

namespace {

bool IsModified(const juce::MouseEvent& e)
{
    return e.mods.isShiftDown() || e.mods.isRightButtonDown();
}

}  // namespace

void WithSecondaryParam::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    // The defaults equal the member initialisers, which ReadXml falls back on for absent
    // attributes.
    table.AddBoolMember<WithSecondaryParam>("show-both-params", &WithSecondaryParam::mShowBoth, false)
        .AddColourMember<WithSecondaryParam>("secondary-color", &WithSecondaryParam::mSecondaryColour,
                                             juce::Colour(0xFFFFFFFFu))
        .AddBoolMember<WithSecondaryParam>("hide-secondary-tooltip",
                                           &WithSecondaryParam::mHideSecondaryTooltip, false);
}

void WithSecondaryParam::ReadXml(const XmlNode* node, const std::string& title,
                                 DeclarativeUI::SShared& shared,
                                 const DeclarativeUI::ParametersAttributes& parameters)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    mSecondaryIndex = parameters.GetParamIndexByName("secondary");
    // Refusing the element here means the other methods can use the index without checking it.
    if (mSecondaryIndex == -1)
        ThrowXmlError(
            "(" + title + ") WithSecondaryParam requires a multiple-param with title \"secondary\" ",
            "widgets/sliders/WithSecondaryParam", __LINE__);
    const ConstantTable& constants = shared.numericConstants;
    mHideSecondaryTooltip =
        GetStyledBoolAttribute(node, style, "hide-secondary-tooltip", mHideSecondaryTooltip, constants);
    mShowBoth = GetStyledBoolAttribute(node, style, "show-both-params", mShowBoth, constants);
    mSecondaryColour = AColour::ReadColourAttribute(node, "secondary-color", style, mSecondaryColour, shared);
}

int WithSecondaryParam::GetSecondaryParamId() const
{
    // ReadXml stores a list index; the slider's calls need the id behind it.
    return GetSlider()->GetParamIdFromIdx(mSecondaryIndex);
}

void WithSecondaryParam::Paint(juce::Graphics& g)
{
    if (!mShowBoth)
        return;
    ISlider& slider = *GetSlider();
    const int secondary = GetSecondaryParamId();
    // The marker's colour also reflects whether the secondary parameter is MIDI assignable, not
    // the main one.
    slider.DrawValueMarker(g, slider.GetDisplayedValue(secondary),
                           WithLearnOverlay(mSecondaryColour, slider.GetMidiAssignable(secondary)), 1.0f,
                           static_cast<float>(secondary));
}

bool WithSecondaryParam::HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId)
{
    ISlider& slider = *GetSlider();
    // Events that already concern another parameter keep their id.
    if (paramId != slider.GetParamIdFromIdx(0))
        return false;
    const bool modified = IsModified(e);
    // The choice is made at the press and kept in the flag, so letting go of Shift during a drag
    // does not switch parameters half way.
    if (eventKind == ISlider::kPress && modified) {
        mEditingSecondary = true;
        if (!mShowBoth)
            slider.SetParamIdxToPaint(mSecondaryIndex);
    }
    if (eventKind == ISlider::kRelease) {
        // The display goes back to the main parameter just where the press changed it, and the
        // flag must be read before it is cleared.
        if (mEditingSecondary && !mShowBoth)
            slider.SetParamIdxToPaint(0);
        mEditingSecondary = false;
    }
    // A double click can be redirected by its own modifiers, without the flag.
    if (mEditingSecondary ||
        (modified && (eventKind == ISlider::kRelease || eventKind == ISlider::kDoubleClick)))
        paramId = GetSecondaryParamId();
    // The new id is handed back through paramId; false leaves the event to the slider's own
    // handling.
    return false;
}

float WithSecondaryParam::GetDragSensitivity(const juce::MouseEvent& e, int paramId)
{
    if (paramId == GetSecondaryParamId() && !e.mods.isCtrlDown())
        return GetSlider()->mSensitivity;
    // No answer from this feature: the slider's own sensitivity rules apply.
    return ISlider::kNoSensitivity;
}

void WithSecondaryParam::OnParameterChanged(int paramId)
{
    if (!mShowBoth || paramId != GetSecondaryParamId())
        return;
    ISlider& slider = *GetSlider();
    const float value = slider.GetDisplayedValue(paramId);
    // The initial -1 lies outside 0..1, so the first reported value is taken as a change.
    if (value == mLastSecondaryValue)
        return;
    // The repaint needs the old and the new value, so the old one is replaced afterwards.
    slider.RepaintValueChange(mLastSecondaryValue, value);
    mLastSecondaryValue = value;
}

void WithSecondaryParam::CollectParameters(std::vector<DeclarativeUI::ParameterDescription>& descriptions)
{
    if (mHideSecondaryTooltip)
        return;
    ISlider& slider = *GetSlider();
    const int secondary = GetSecondaryParamId();
    DeclarativeUI::ParameterDescription description = DescribeFeatureParameter(slider, secondary);
    // The entry is marked active while the secondary parameter is being edited.
    description.active = mEditingSecondary;
    descriptions.push_back(std::move(description));
}

}  // namespace Velmara::JuceVelmaraLib
