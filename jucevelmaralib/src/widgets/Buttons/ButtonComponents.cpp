#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"

#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"
#include "jucevelmaralib/src/widgets/Buttons/CircularButton.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

namespace Velmara::JuceVelmaraLib {

void RegisterButtonsComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("ibutton", IButton::Create);
    factory.Register("button", Button::Create);
    factory.Register("icon-button", Button::Create);
    factory.Register("buttoncontrolled", ButtonControlled::Create);
    factory.Register("icon-buttoncontrolled", ButtonControlled::Create);
    factory.Register("circularbutton", CircularButton::Create);
}

}  // namespace Velmara::JuceVelmaraLib
