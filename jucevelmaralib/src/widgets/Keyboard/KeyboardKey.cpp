/*
 * Makes a KeyButton that uses the scaled layout mode, so that the base layout of its keyboard
 * resizes it with the whole.
 */
#include "jucevelmaralib/src/widgets/Keyboard/KeyboardKey.h"

namespace Velmara::JuceVelmaraLib {

KeyboardKey::KeyboardKey(const std::string& name, int note,
                         DeclarativeUI::IParameterControllerGenerator* generator, int paramId)
    : KeyButton(name, note, generator, paramId, "Keyboard",
                "Velmara::JuceVelmaraLib::KeyboardKey::KeyboardKey", 29)
{
    SetLayoutMode(DeclarativeUI::LayoutMode::scaled);
}

}  // namespace Velmara::JuceVelmaraLib
