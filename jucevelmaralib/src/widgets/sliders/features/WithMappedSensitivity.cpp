/*
 * Makes the drag sensitivity of a parameter depend on its current value. ReadXml sets up a mapping
 * from the curve position 0..1 to the span between two sensitivities; on each request
 * GetDragSensitivity asks CurvePosition for the position and maps it. The slider's value is read
 * at that moment, so the sensitivity changes during a drag.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithMappedSensitivity.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include "basictools/math/mapping/MappingFactory.h"

#include <cfloat>

namespace Velmara::JuceVelmaraLib {

void WithMappedSensitivity::RegisterAttributes(AttributesHolder::AttributeTable& table)
{
    table.AddBoolMember<WithMappedSensitivity>("bipolar-sensitivity", &WithMappedSensitivity::mBipolar,
                                               false);
}

void WithMappedSensitivity::ReadXml(const XmlNode* node, const std::string& title,
                                    DeclarativeUI::SShared& shared,
                                    const DeclarativeUI::ParametersAttributes&)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    // Both limits default to 0.004, which gives a flat curve when neither is set. The caller
    // passes its own __LINE__ so that an error points to the limit that failed.
    const auto sensitivity = [&](const char* name, const char* what, int line) {
        const auto value = static_cast<float>(
            GetBoundedNumberAttribute(node, style, name, shared.numericConstants, 0.004, FLT_MAX));
        // Written as a negation so that NaN is refused too. The test follows the cast, so a
        // positive number too small for a float, which becomes 0, is also refused.
        if (!(value > 0.0f))
            ThrowXmlError("(" + title + ") WithMappedSensitivity: Invalid " + what,
                          "widgets/sliders/WithMappedSensitivity", line);
        return value;
    };
    const float minimum = sensitivity("min-sensitivity", "min sensitivity", __LINE__);
    const float maximum = sensitivity("max-sensitivity", "max sensitivity", __LINE__);
    mSensitivityMapping.SetMapping(MappingTools::CreatePotardMapping(
        XMLUtils::GetAttributeString(shared, "sensitivity-mapping", node, style, "linear")));
    mSensitivityMapping.mMin = minimum;
    mSensitivityMapping.mMax = maximum;
    mSensitivityMapping.mPrecision = -1;
    mSensitivityMapping.mFinePrecision = -1;
    mBipolar = GetStyledBoolAttribute(node, style, "bipolar-sensitivity", false, shared.numericConstants);
}

// Each side of the default is scaled by its own length, so both ends reach 1. With a default of
// 0.25, the values 0.125 and 0.625 both give 0.5.
float WithMappedSensitivity::CurvePosition(int paramId)
{
    ISlider& slider = *GetSlider();
    const float value = slider.GetDisplayedValue(paramId);
    if (!mBipolar || !slider.GetParamController(paramId)->IsResetable())
        return value;
    // A default at either end leaves one side empty: the plain value then stands.
    const float origin = slider.GetParamDefaultValue(paramId);
    // This also keeps both divisors below from being 0.
    if (origin <= 0.0f || origin >= 1.0f)
        return value;
    return value >= origin ? (value - origin) / (1.0f - origin) : (origin - value) / origin;
}

float WithMappedSensitivity::GetDragSensitivity(const juce::MouseEvent& e, int paramId)
{
    float sensitivity = mSensitivityMapping.ToValue(CurvePosition(paramId));
    // One test covers both modifiers, so holding ctrl and the right button together does not slow
    // the drag twice.
    if ((e.mods.getRawFlags() &
         (juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::rightButtonModifier)) != 0)
        sensitivity *= 0.0625f;
    return sensitivity;
}

}  // namespace Velmara::JuceVelmaraLib
