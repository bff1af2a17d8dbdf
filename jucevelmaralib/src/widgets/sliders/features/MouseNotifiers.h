#pragma once

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/SliderFeature.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

#include "declarativecore/SShared.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The "mouseupnotifier" feature: the release copies the value reached into the parameter titled
// "secondary" (once per gesture) and ends the gesture itself; a double-click copies the default.
class WithNotifyOnMouseUp : public SliderFeature {
public:
    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId);

private:
    // Writes a slider-space value to "secondary" with the slider's or its own range.
    void WriteSecondary(float value);

    int mSecondaryIndex = -1;
};

// The "mousedownparam" feature: the parameter titled "mouse-down-param" is 1 while a button is
// down on the slider and 0 after the release; the press and the release still act on the value.
class WithMouseDownParam : public SliderFeature {
public:
    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId);

private:
    int mMouseDownIndex = -1;
};

template <>
inline constexpr bool kSliderPartBuilt<WithNotifyOnMouseUp> = true;
template <>
inline constexpr bool kSliderPartBuilt<WithMouseDownParam> = true;

template <>
struct SliderFeatureTraits<WithNotifyOnMouseUp> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool mouseHook = true;
    static constexpr bool reader = true;
};

template <>
struct SliderFeatureTraits<WithMouseDownParam> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool mouseHook = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
