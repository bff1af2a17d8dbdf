#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The "discretized" feature: dragged values snap to the whole multiples of one step of the main
// parameter's mapped value, counted from 0 in value units ("steps" values across the range),
// optionally only while one of the "apply-discretization-only-on" modifiers is held.
class WithDiscretization : public SliderFeature {
public:
    static void RegisterAttributes(AttributesHolder::AttributeTable& table);

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    // The grid is always the main parameter's, whichever parameter is dragged.
    CombinedValue CombineValue(float oldValue, float delta, int paramId);

    int GetSteps() const { return mSteps; }
    int GetModifiers() const { return mModifiers; }

private:
    static int ParseModifiers(const std::string& text, const std::string& owner);
    void SetModifiers(int mask) { mModifiers = mask; }

    int mSteps = -1;
    int mModifiers = 0;
};

template <>
inline constexpr bool kSliderPartBuilt<WithDiscretization> = true;

template <>
struct SliderFeatureTraits<WithDiscretization> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool combineValue = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
