#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A push button bound to a parameter (elements "buttoncontrolled" and "icon-buttoncontrolled"): on
// while the parameter holds its on value, a click writes the on or the off value. It may invert the
// mapping, use indexes of a discrete parameter, write nothing itself ("midi-only"), or fade out over
// "automatic-reset-ms" when the parameter falls back by itself.
class ButtonControlled : public Button, public DeclarativeUI::IViewControlled {
public:
    ButtonControlled(const std::string& name, bool toggleable,
                     DeclarativeUI::IParameterControllerGenerator* generator, int paramId);
    // Bound to several parameters: the first is the button's own, the others are the derived
    // button's business.
    ButtonControlled(const std::string& name, bool toggleable,
                     DeclarativeUI::IParameterControllerGenerator* generator,
                     const std::vector<int>& paramIds);
    ~ButtonControlled() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // What Create does after the construction: the toggle attributes, the parameter binding, the
    // element's own attributes and the parameter's tooltip. Widgets built on this button use it too.
    void SetUp(const DeclarativeUI::ComponentCreation& creation,
               const DeclarativeUI::ParametersAttributes& parameters, const ButtonToggleAttributes& toggle);
    // "invert", "automatic-reset-ms", "state-on-value" or "state-on-discrete-value",
    // "state-off-value" or "state-off-discrete-value", "midi-only". Faults throw CException.
    void SetButtonControlledAttributes(const XmlNode& node, DeclarativeUI::SShared& shared);

    // Button's state, then the parameter written from it.
    void SetToggleState(bool on) override;
    // The state's value (swapped when inverted) unless the parameter holds it already; then
    // "ParameterValueChangedWithParamId" with the state's own value.
    virtual void WriteParameterFromState();
    // On while the parameter is nearer the on value than the off value (a discrete one: at the on
    // value's index); inverted when asked. Switching off fades when a reset time is set.
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void UpdateAfterChildrenLoading() override;
    // Button's table, named "buttoncontrolled".
    const AttributeTable& GetAttributesTable() const override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    // Button's drawing, then the MIDI-learn highlight through the state image.
    void Draw(juce::Graphics& g) override;

    float GetOnValue() const { return mOnValue; }
    // The value a press writes and the state reads as on (a selector's item, say); the view
    // follows on its next update.
    void SetOnValue(float value) { mOnValue = value; }
    float GetOffValue() const { return mOffValue; }

private:
    void FadeTick();
    void StopFade();

    bool mInverted = false;
    float mOnValue = 1.0f;
    float mOffValue = 0.0f;
    bool mMidiOnly = false;
    bool mPressTaken = false;
    // The fade-out of a button whose parameter fell back.
    int mResetMs = 0;
    int mStepsLeft = 0;
    float mStartLevel = 0.0f;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mResetTimer;
};

}  // namespace Velmara::JuceVelmaraLib
