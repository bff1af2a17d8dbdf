#pragma once

#include "jucevelmaralib/src/widgets/sliders/features/WithFader.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The "randomfader" feature: a fader that shows, around its value, the band within which a random
// value may be generated ("rand-amount") and a marker where the deviation parameter puts it;
// "rand-lock" hides both.
class WithFaderRandom : public WithFader {
public:
    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    void OnParameterChanged(int paramId);
    void Paint(juce::Graphics& g);

    float GetAmount() const { return mAmount; }
    float GetDeviation() const { return mDeviation; }
    bool IsLocked() const { return mLocked; }

protected:
    // The deviation as an offset from the value: itself, or through the inverse distribution of a
    // triangle on [-amount × value, amount × (1 - value)] with its mode at 0.
    float Offset(float value);
    // The value on the steps of a discrete main parameter; unchanged for a continuous one.
    float Quantised(float value);
    // The step index of a value of the main parameter with n items.
    static int StepIndex(float value, int items);
    float ShownValue();

    int mAmountIndex = -1;
    int mDeviationIndex = -1;
    int mLockIndex = -1;
    float mAmount = 0.0f;
    float mDeviation = 0.0f;
    bool mLocked = false;
    bool mTriangleRandom = false;
    bool mShowRandomBackground = true;
    bool mScaledRandomAmount = true;
    juce::Colour mRandomColour{0x00000000u};
    juce::Colour mRandomMarkerColour{0x00000000u};
};

// The "radomfaderandtooltip" feature: two caps, a full one at the generated value and a faint one
// at the current value (swapped while locked), the generated value in the slider's standard
// tooltip text, and the deviation put back to its centre whenever the fader is worked.
class WithFaderRandomAndTooltip : public WithFaderRandom {
public:
    static constexpr juce::uint32 kNoColour = 0x00FFFFFF;

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    void Paint(juce::Graphics& g);
    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId);
    void ResetDeviation();
    // The text the tooltip shows for the current values.
    std::string GeneratedText();

private:
    float GeneratedValue();
    juce::Colour CapColour(float value, juce::Colour base);

    bool mIsOctave = false;
    bool mOff = false;
    std::vector<juce::Colour> mDiscreteColours;
    juce::Colour mOffColour{kNoColour};
};

template <>
inline constexpr bool kSliderPartBuilt<WithFaderRandom> = true;
template <>
inline constexpr bool kSliderPartBuilt<WithFaderRandomAndTooltip> = true;

template <>
struct SliderFeatureTraits<WithFaderRandom> : SliderFeatureTraits<WithFader> {
    static constexpr bool parameterChanged = true;
    // The random faders' tables list the kind's attributes and "type" only, not the fader's.
    static constexpr bool attributes = false;
};

template <>
struct SliderFeatureTraits<WithFaderRandomAndTooltip> : SliderFeatureTraits<WithFaderRandom> {};

}  // namespace Velmara::JuceVelmaraLib
