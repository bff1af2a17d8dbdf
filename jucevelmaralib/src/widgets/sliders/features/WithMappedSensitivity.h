#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include "basictools/math/mapping/MappedRange.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The "mapped_sensitivity" feature: the drag sensitivity follows the dragged parameter's value
// along a mapping curve from the min to the max sensitivity; bipolar, it follows the distance from
// the parameter's default instead. Ctrl or the right button slows it down 16 times.
class WithMappedSensitivity : public SliderFeature {
public:
    static void RegisterAttributes(AttributesHolder::AttributeTable& table);

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    float GetDragSensitivity(const juce::MouseEvent& e, int paramId);

private:
    // The position on the curve: the value, or with bipolar its distance from the default.
    float CurvePosition(int paramId);

    bool mBipolar = false;
    MappingTools::MappedRange mSensitivityMapping;
};

template <>
inline constexpr bool kSliderPartBuilt<WithMappedSensitivity> = true;

template <>
struct SliderFeatureTraits<WithMappedSensitivity> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool dragSensitivity = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
