#pragma once

#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// What the keys of the picture keyboards share: a button bound to its note's parameter that never
// toggles itself but tells its listeners of presses (as clicks, on the way down), releases and
// drags, and shows itself pressed while the parameter is above 0, whoever set it.
class KeyButton : public ButtonControlled {
public:
    // `keyboardKind` names the keyboard in messages ("Keyboard"); a discrete parameter throws
    // CException from `location`, as its top part would never reach a velocity of 0.5.
    KeyButton(const std::string& name, int note, DeclarativeUI::IParameterControllerGenerator* generator,
              int paramId, const std::string& keyboardKind, const char* location, int line);

    int GetNote() const { return mNote; }
    // Writes velocity / 127 to the key's parameter within one change gesture.
    void SetVelocity(int velocity);
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

private:
    int mNote;
    std::string mKeyboardKind;
};

}  // namespace Velmara::JuceVelmaraLib
