#include "jucevelmaralib/src/widgets/Keyboard/KeyboardComponents.h"

namespace Velmara::JuceVelmaraLib {

void RegisterKeyboardComponents(DeclarativeUI::ComponentFactory& factory)
{
    static_cast<void>(factory);
}

}  // namespace Velmara::JuceVelmaraLib
