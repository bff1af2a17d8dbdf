#include "jucevelmaralib/src/widgets/Keyboard/KeyboardComponents.h"

#include "jucevelmaralib/src/widgets/Keyboard/Keyboard.h"
#include "jucevelmaralib/src/widgets/Keyboard/SoftKeyboard.h"

namespace Velmara::JuceVelmaraLib {

void RegisterKeyboardComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("keyboard", &Keyboard::Create);
    factory.Register("soft-keyboard", &SoftKeyboard::Create);
}

}  // namespace Velmara::JuceVelmaraLib
