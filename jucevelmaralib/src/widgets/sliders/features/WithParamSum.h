#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The "parametersum" feature: keeps result = base + offset over three parameters of the slider
// ("sum-base", "sum-offset" and "sum-result", the main parameter when absent). An offset change
// writes the result; a base or result change writes the offset, so the result stays. A result
// clamped to 0..1 takes the offset with it, so the relation still holds.
class WithParamSum : public SliderFeature {
public:
    enum OffsetType : int { kPositive = 0, kNegative = 1, kBipolar = 2 };

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    void OnParameterChanged(int paramId);
    // The base in the form the sum uses: slider space, or its mapped value with mapped values.
    float GetBaseValue();

private:
    // The offset term of the offset parameter's slider-space value, and its inverse.
    float OffsetTerm(int offsetId, float offsetValue);
    float OffsetValueFor(int offsetId, float difference);
    // Derives the offset from the result and the base; writes it when it differs.
    void DeriveOffset(int offsetId, int resultId);
    void Write(int paramId, float value, bool& writing);

    int mBaseIndex = -1;
    int mOffsetIndex = -1;
    int mResultIndex = 0;
    int mOffsetType = kBipolar;
    bool mMappedValues = false;
    bool mWritingResult = false;
    bool mWritingOffset = false;
};

template <>
inline constexpr bool kSliderPartBuilt<WithParamSum> = true;

template <>
struct SliderFeatureTraits<WithParamSum> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool parameterChanged = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
