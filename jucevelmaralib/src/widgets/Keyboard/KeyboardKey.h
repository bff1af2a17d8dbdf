#pragma once

#include "jucevelmaralib/src/widgets/Keyboard/KeyButton.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// One key (or its bottom part) of a bitmap keyboard, laid out scaled by its keyboard. A discrete
// parameter throws CException.
class KeyboardKey : public KeyButton {
public:
    KeyboardKey(const std::string& name, int note, DeclarativeUI::IParameterControllerGenerator* generator,
                int paramId);
};

}  // namespace Velmara::JuceVelmaraLib
