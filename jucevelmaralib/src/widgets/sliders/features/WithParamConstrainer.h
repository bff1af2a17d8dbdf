#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The "constrained" feature: a dragged value stays below the "constrain-upper" parameter minus a
// margin and above the "constrain-lower" parameter plus a margin (the lower bound wins when they
// cross). Each bound follows its parameter from that parameter's first reported change on.
class WithParamConstrainer : public SliderFeature {
public:
    static void RegisterAttributes(AttributesHolder::AttributeTable& table);

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    void OnParameterChanged(int paramId);
    CombinedValue CombineValue(float oldValue, float delta, int paramId);

    float GetUpperBound() const { return mUpperBound; }
    float GetLowerBound() const { return mLowerBound; }

private:
    // The id at a list index; -1 for an absent index.
    int ParamIdAt(int index) const;
    float DisplayedValueOf(int paramId);

    float mUpperMargin = 0.0f;
    float mLowerMargin = 0.0f;
    int mUpperParamIdx = -1;
    int mLowerParamIdx = -1;
    float mUpperBound = 1.0f;
    float mLowerBound = 0.0f;
};

template <>
inline constexpr bool kSliderPartBuilt<WithParamConstrainer> = true;

template <>
struct SliderFeatureTraits<WithParamConstrainer> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool combineValue = true;
    static constexpr bool parameterChanged = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
