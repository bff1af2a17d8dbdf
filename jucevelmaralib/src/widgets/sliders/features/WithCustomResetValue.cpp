/*
 * Replaces the slider's double-click reset with one to a configured value. ReadXml takes the value
 * from the node or its style and registers the slot that sets the enabled flag; HandleMouseHook
 * reads both on a double-click.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithCustomResetValue.h"

#include "declarativecore/XMLUtils.h"

#include <cfloat>

namespace Velmara::JuceVelmaraLib {

void WithCustomResetValue::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    table.AddRealMember<WithCustomResetValue>("custom-reset-value", &WithCustomResetValue::mResetValue, 0.5f);
}

void WithCustomResetValue::ReadXml(const XmlNode* node, const std::string&, DeclarativeUI::SShared& shared,
                                   const DeclarativeUI::ParametersAttributes&)
{
    mResetValue = XMLUtils::GetBoundedFloatAttribute(node, shared.GetPredefinedStyleNode(node),
                                                     "custom-reset-value", 0.5f, FLT_MAX,
                                                     shared.numericConstants);
    GetSlider()->RegisterSlot<void(int)>("UseCustomReset", [this](int enabled) { mEnabled = enabled > 0; });
}

// Returns true when it has done the reset itself. False leaves the event to the slider's own
// handling, so a switched-off feature still resets to the parameter's default.
bool WithCustomResetValue::HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId)
{
    if (eventKind != ISlider::kDoubleClick || !mEnabled)
        return false;
    ISlider& slider = *GetSlider();
    // The parameter asked is the one under the click, so resettability is judged for that
    // parameter.
    if (!slider.GetParamController(paramId)->IsResetable() || e.mods.isCtrlDown())
        return false;
    // As the slider's own reset: no precision residue of an earlier drag moves the target.
    slider.mFineResidue = 0.0f;
    slider.mGuiOldValueNormalized = slider.ApplyValue(mResetValue, paramId, slider.GetRange(paramId), false);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
