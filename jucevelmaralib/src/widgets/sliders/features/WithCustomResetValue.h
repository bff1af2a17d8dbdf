#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The "customreset" feature: a double-click (without ctrl) on a resettable parameter sets the
// "custom-reset-value" (in slider space, 0.5 by default) in place of the parameter's default.
// The slot "UseCustomReset" switches it off (0 or less) and on again.
class WithCustomResetValue : public SliderFeature {
public:
    static void RegisterAttributes(AttributesHolder::AttributeTable& table);

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId);

    float GetResetValue() const { return mResetValue; }
    bool IsEnabled() const { return mEnabled; }

private:
    float mResetValue = 0.5f;
    bool mEnabled = true;
};

template <>
inline constexpr bool kSliderPartBuilt<WithCustomResetValue> = true;

template <>
struct SliderFeatureTraits<WithCustomResetValue> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool mouseHook = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
