#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The "switch" feature: a companion parameter titled "Switch" that turns on when a drag (or a wheel
// step) keeps pulling past one end of the range, the switch end, and off when the drag comes back
// inwards, on a click or on a double-click. While on, the value stays at the switch end and the
// slider shows its "switch-img" image in place of its kind's drawing.
class WithSwitch : public SliderFeature {
public:
    static constexpr const char* kImageAttribute = "switch-img";

    static void RegisterAttributes(AttributesHolder::AttributeTable& table);

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId);
    void OnParameterChanged(int paramId);
    void CollectParameters(std::vector<DeclarativeUI::ParameterDescription>& descriptions);
    void Paint(juce::Graphics& g);

    bool IsSwitchedOn() const { return mSwitchedOn; }
    float GetOnValue() const { return mOnValue; }
    float GetOffValue() const { return mOffValue; }
    // 0 when the switch sits beyond the minimum, else 1.
    float SwitchEnd() const { return mSwitchOnMin ? 0.0f : 1.0f; }

private:
    int SwitchParamId() const;
    // The pointer along the slider's axis, in screen pixels.
    float AxisPosition(const juce::MouseEvent& e) const;
    // The pointer's offset from the anchor, positive towards larger values.
    float OffsetFromAnchor(const juce::MouseEvent& e) const;
    void Write(float value, int paramId);
    void Switch(bool on, float anchor);
    void Drag(const juce::MouseEvent& e, int paramId);
    bool WheelDrag(const juce::MouseEvent& e, int paramId);

    float GetOnState() const { return mOnValue; }
    void SetOnState(float value);
    std::string GetTooltipOn() const { return mTooltipOn; }
    void SetTooltipOn(const std::string& text) { mTooltipOn = text; }
    std::string GetTooltipOff() const { return mTooltipOff; }
    void SetTooltipOff(const std::string& text) { mTooltipOff = text; }

    bool mSwitchedOn = false;
    bool mSwitchOnMin = true;
    float mOnValue = 1.0f;
    float mOffValue = 0.0f;
    std::string mTooltipOn;
    std::string mTooltipOff;
    float mSwitchSensitivity = 0.0f;
    int mSwitchParamIdx = -1;
    float mAnchor = 0.0f;
};

template <>
inline constexpr bool kSliderPartBuilt<WithSwitch> = true;

template <>
struct SliderFeatureTraits<WithSwitch> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool paint = true;
    static constexpr bool mouseHook = true;
    static constexpr bool parameterChanged = true;
    static constexpr bool collectParameters = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
