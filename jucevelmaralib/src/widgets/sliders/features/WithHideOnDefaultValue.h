#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// Hides the slider while its displayed parameter sits exactly at its default: a cover in the
// hiding colour over the slider (not while a button is down on it or a child has the keyboard
// focus), or, in hide-component mode, the whole component made transparent.
class WithHideOnDefaultValue : public SliderFeature {
public:
    static void RegisterAttributes(AttributesHolder::AttributeTable& table);

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    // Re-evaluates the component's alpha (hide-component mode only), whatever parameter changed.
    void OnParameterChanged(int paramId);
    void UpdateAlpha();
    void Paint(juce::Graphics& g);

private:
    bool AtDefault();

    juce::Colour mHidingColour{0xFF555555u};
    bool mHideComponent = false;
};

template <>
inline constexpr bool kSliderPartBuilt<WithHideOnDefaultValue> = true;

template <>
struct SliderFeatureTraits<WithHideOnDefaultValue> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool paint = true;
    static constexpr bool parameterChanged = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
