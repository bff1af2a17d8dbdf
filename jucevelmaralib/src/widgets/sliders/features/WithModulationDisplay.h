#pragma once

#include "jucevelmaralib/src/widgets/sliders/ModulationManagerDest.h"
#include "jucevelmaralib/src/widgets/sliders/features/WithFeedback.h"

#include <boost/signals2/signal.hpp>

namespace Velmara::JuceVelmaraLib {

// The "modulation" feature: a modulation destination. In edit mode (switched by the modulation
// manager) the slider draws the amount of the parameter titled "mod-amount" as a span from its main
// value, gestures with the amount click edit the amount (its own sensitivity, and a dead zone at no
// modulation and where the modulated range meets an end), and "HasModulation" tells whether the
// destination is modulated. Outside edit mode it shows its feedback.
class WithModulationDisplay : public WithFeedback, public ModulationManagerDest {
public:
    static constexpr float kNoModulation = 0.5f;

    static void RegisterAttributes(AttributesHolder::AttributeTable& table);
    static int ParseMouseModifier(const std::string& text, const std::string& owner);

    void ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                 const DeclarativeUI::ParametersAttributes& parameters);
    void Paint(juce::Graphics& g);
    bool HandleMouseHook(int eventKind, const juce::MouseEvent& e, int& paramId);
    float GetDragSensitivity(const juce::MouseEvent& e, int paramId);
    CombinedValue CombineValue(float oldAmount, float delta, int paramId);
    void OnParameterChanged(int paramId);
    void CollectParameters(std::vector<DeclarativeUI::ParameterDescription>& descriptions);
    void SetAmountBipolar(bool bipolar);

    virtual float GetModulationOrigin();
    virtual float TransformAmount(float amount) { return amount; }

    // ModulationManagerDest.
    int GetAmountParamIndex() override { return mAmountIndex; }
    int GetActivatedParamIndex() override { return mActivatedIndex; }
    int GetAssignedParamIndex() override { return mAssignedIndex; }
    void SetDestinationIndex(int index) override;
    float GetDefaultAmount() override { return kNoModulation; }
    void SetEditMode(bool on) override;

    bool IsEditMode() const { return mEditMode; }
    int GetAmountParamId() const;

private:
    int GetAmountClick() const { return mAmountClick; }
    void SetAmountClick(int mask) { mAmountClick = mask; }
    int GetBaseClick() const { return mBaseClick; }
    void SetBaseClick(int mask) { mBaseClick = mask; }
    float Amount();
    bool IsActive();
    void RegisterSignalAndSlots();
    void SetColourFromSlot(juce::Colour& member, const std::string& text);
    void UpdateDisplayState();
    juce::Colour SpanColour(float extent);

    juce::Colour mModColour{0xFFE88723u};
    juce::Colour mInactiveColour{0xFFA0A0A0u};
    juce::Colour mNoAmountColour{0xFFA0A0A0u};
    juce::Colour mHoverColour{0x00FFFFFFu};
    int mAmountClick = 0;
    int mBaseClick = juce::ModifierKeys::shiftModifier;
    bool mModReverse = false;
    bool mShowEmptyAmount = false;
    bool mDestinationIndexAsOffset = false;
    float mRangeMultiplier = 1.0f;
    float mDeadZone = 0.075f;
    int mAmountIndex = 0;
    int mActivatedIndex = 0;
    bool mEditMode = false;
    bool mBipolarAmount = false;
    bool mEditModeAlwaysOn = false;
    // Carries 1 or 0: the signal registry has no bool signature.
    boost::signals2::signal<void(int)> mHasModulation;
    float mLastAmount = kNoModulation;
    bool mLastActive = false;
    bool mShowSliderWhenAssigning = false;
};

template <>
inline constexpr bool kSliderPartBuilt<WithModulationDisplay> = true;

template <>
struct SliderFeatureTraits<WithModulationDisplay> : SliderFeatureTraits<WithNoFeature> {
    static constexpr bool paint = true;
    static constexpr bool mouseHook = true;
    static constexpr bool dragSensitivity = true;
    static constexpr bool combineValue = true;
    static constexpr bool parameterChanged = true;
    static constexpr bool collectParameters = true;
    static constexpr bool attributes = true;
    static constexpr bool reader = true;
};

}  // namespace Velmara::JuceVelmaraLib
