#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// Recolours the slider's background fill with its displayed value: blended from the neutral
// colour at 0.5 towards the positive (above) or negative (below) colour when any of the three is
// set, else only the fill's alpha, from min alpha at the origin to max alpha one span away.
class WithVaryingColor : public SliderFeature {
public:
    static void RegisterAttributes(AttributesHolder::AttributeTable& table);

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    void OnParameterChanged(int paramId);

    // The distance from the origin at which the alpha reaches max alpha.
    float GetAlphaSpan() const { return mAlphaSpan; }

private:
    juce::Colour BlendedColour(float value) const;
    juce::Colour AlphaColour(float value) const;

    float mAlphaOrigin = 0.5f;
    float mMinAlpha = 0.5f;
    float mMaxAlpha = 1.0f;
    float mAlphaSpan = 1.0f;
    juce::Colour mPositiveColour{0x00FFFFFFu};
    juce::Colour mNeutralColour{0x00FFFFFFu};
    juce::Colour mNegativeColour{0x00FFFFFFu};
    bool mColourSet = false;
};

template <>
inline constexpr bool kSliderPartBuilt<WithVaryingColor> = true;

template <>
struct SliderFeatureTraits<WithVaryingColor> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool parameterChanged = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
