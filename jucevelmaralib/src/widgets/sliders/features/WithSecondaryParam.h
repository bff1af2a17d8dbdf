#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The "double" feature: the parameter titled "secondary" is edited by the same slider with Shift
// or the right button; while it is, the slider shows it (unless both values are shown, then the
// secondary value is a marker beside the main one). Its drags use the plain "sensitivity" unless
// Ctrl is held.
class WithSecondaryParam : public SliderFeature {
public:
    static void RegisterAttributes(AttributesHolder::AttributeTable& table);

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    void Paint(juce::Graphics& g);
    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId);
    float GetDragSensitivity(const juce::MouseEvent& e, int paramId);
    void OnParameterChanged(int paramId);
    void CollectParameters(std::vector<DeclarativeUI::ParameterDescription>& descriptions);

    int GetSecondaryParamId() const;
    bool IsEditingSecondary() const { return mEditingSecondary; }

private:
    juce::Colour mSecondaryColour{0xFFFFFFFFu};
    bool mShowBoth = false;
    bool mHideSecondaryTooltip = false;
    int mSecondaryIndex = 0;
    bool mEditingSecondary = false;
    float mLastSecondaryValue = -1.0f;
};

template <>
inline constexpr bool kSliderPartBuilt<WithSecondaryParam> = true;

template <>
struct SliderFeatureTraits<WithSecondaryParam> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool paint = true;
    static constexpr bool mouseHook = true;
    static constexpr bool dragSensitivity = true;
    static constexpr bool parameterChanged = true;
    static constexpr bool collectParameters = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
