#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <string>

namespace Velmara::Tessaro {

using JuceVelmaraLib::XmlNode;
namespace DeclarativeUI = JuceVelmaraLib::DeclarativeUI;

// The "limited-knob" feature: the main value cannot be dragged past the value of the parameter
// titled "limiter", a change of the limiter pulls the main value back below it, and the range
// above the limit is drawn in the ring colour. Positions are in slider space (1 - value when
// reversed); the limit is read from the limiter parameter at every use.
class WithLimiter : public JuceVelmaraLib::SliderFeature {
public:
    static void RegisterAttributes(JuceVelmaraLib::AttributesHolder::AttributeTable& table);

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    void OnParameterChanged(int paramId);
    // The main parameter's position capped at the limit; the flag tells that the limit is reached.
    JuceVelmaraLib::CombinedValue CombineValue(float oldPosition, float delta, int paramId);
    void Paint(juce::Graphics& g);

    juce::Colour GetRingColour() const { return mRingColour; }

private:
    float LimitPosition();
    int LimiterParamId() const;

    juce::Colour mRingColour{0xFFFF0000};
    int mLimiterIdx = -1;
};

}  // namespace Velmara::Tessaro

namespace Velmara::JuceVelmaraLib {

template <>
inline constexpr bool kSliderPartBuilt<Tessaro::WithLimiter> = true;

template <>
struct SliderFeatureTraits<Tessaro::WithLimiter> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool paint = true;
    static constexpr bool combineValue = true;
    static constexpr bool parameterChanged = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
