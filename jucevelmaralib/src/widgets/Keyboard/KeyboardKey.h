#pragma once

#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// One key of a bitmap keyboard, bound to its note's parameter: it never toggles itself but tells
// its listeners of presses (as clicks, on the way down), releases and drags; it shows its down
// picture while the parameter is above 0, whoever set it. A discrete parameter throws CException.
class KeyboardKey : public ButtonControlled {
public:
    KeyboardKey(const std::string& name, int note, DeclarativeUI::IParameterControllerGenerator* generator,
                int paramId);

    int GetNote() const { return mNote; }
    // Writes velocity / 127 to the key's parameter within one change gesture.
    void SetVelocity(int velocity);
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;

private:
    int mNote;
};

}  // namespace Velmara::JuceVelmaraLib
