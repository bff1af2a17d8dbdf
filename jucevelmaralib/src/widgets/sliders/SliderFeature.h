#pragma once

#include "jucevelmaralib/src/widgets/sliders/SliderParts.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <climits>
#include <string>

namespace Velmara::JuceVelmaraLib {

class ISlider;

// The base of every feature mixin. The composed slider answers GetSlider with itself; the other
// two give the neutral answers (no replacement text, no popup position).
class SliderFeature {
public:
    virtual ISlider* GetSlider() = 0;
    virtual const ISlider* GetSlider() const = 0;
    virtual std::string GetValueText(float /*value*/) { return {}; }
    virtual juce::Point<int> GetPopupPosition() { return {INT_MAX, INT_MAX}; }

protected:
    ~SliderFeature() = default;
};

// The empty feature.
class WithNoFeature : public SliderFeature {};

template <>
inline constexpr bool kSliderPartBuilt<WithNoFeature> = true;

// What a mixin joins of the composed operations, declared next to the mixin by specialising this
// template. A joined operation is called on the mixin (qualified) with these signatures:
//   hitTest          bool HitTest(int x, int y)
//   paint            void Paint(juce::Graphics&)
//   mouseHook        bool HandleMouseHook(int kind, const juce::MouseEvent&, int& paramId)
//   wheelHook        bool HandleWheel(const juce::MouseEvent&, const juce::MouseWheelDetails&)
//   dragSensitivity  float GetDragSensitivity(const juce::MouseEvent&, int paramId)
//   combineValue     CombinedValue CombineValue(float base, float delta, int paramId)
//   parameterChanged void OnParameterChanged(int paramId)
//   repaintOnReport  the value report repaints the slider
//   collectParameters void CollectParameters(std::vector<DeclarativeUI::ParameterDescription>&)
//   attributes       static void RegisterAttributes(AttributesHolder::AttributeTable&)
//   reader           void ReadXml(const XmlNode*, const std::string& title, DeclarativeUI::SShared&,
//                                 const DeclarativeUI::ParametersAttributes&)
// The popup position and the value text are asked of every mixin through SliderFeature.
template <typename Mixin>
struct SliderFeatureTraits {
    static constexpr bool hitTest = false;
    static constexpr bool paint = false;
    static constexpr bool mouseHook = false;
    static constexpr bool wheelHook = false;
    static constexpr bool dragSensitivity = false;
    static constexpr bool combineValue = false;
    static constexpr bool parameterChanged = false;
    static constexpr bool repaintOnReport = false;
    static constexpr bool collectParameters = false;
    static constexpr bool attributes = false;
    static constexpr bool reader = false;
};

}  // namespace Velmara::JuceVelmaraLib
