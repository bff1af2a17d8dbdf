#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The "ghost" feature: a span from the slider's value to the value last reported to it
// (mLastReportedValue), in the ghost colour. Every report repaints the slider.
class WithGhost : public SliderFeature {
public:
    static void RegisterAttributes(AttributesHolder::AttributeTable& table);

    // The create function's step at the feature's place: "ghost-color" of the element or its style.
    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    void Paint(juce::Graphics& g);

    juce::Colour GetGhostColour() const { return mGhostColour; }

private:
    juce::Colour mGhostColour{0x3FFFFFFFu};
};

template <>
inline constexpr bool kSliderPartBuilt<WithGhost> = true;

template <>
struct SliderFeatureTraits<WithGhost> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool paint = true;
    static constexpr bool repaintOnReport = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
