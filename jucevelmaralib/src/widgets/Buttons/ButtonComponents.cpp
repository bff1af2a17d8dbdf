/*
 * Ties each button element name to the Create function that builds it.
 */
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"

#include "jucevelmaralib/src/widgets/Buttons/ButtonControlled.h"
#include "jucevelmaralib/src/widgets/Buttons/CircularButton.h"
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

namespace Velmara::JuceVelmaraLib {

void RegisterButtonsComponents(DeclarativeUI::ComponentFactory& factory)
{
    using DeclarativeUI::WithMidiAssignment;
    factory.Register("ibutton", WithMidiAssignment(IButton::Create));
    factory.Register("button", Button::Create);
    factory.Register("icon-button", Button::Create);
    // Both names share one Create, which tells them apart by the element name it receives:
    // "icon-buttoncontrolled" makes SetUp read the icon attributes even without "is-icon".
    factory.Register("buttoncontrolled", WithMidiAssignment(ButtonControlled::Create));
    factory.Register("icon-buttoncontrolled", WithMidiAssignment(ButtonControlled::Create));
    factory.Register("circularbutton", WithMidiAssignment(CircularButton::Create));
}

}  // namespace Velmara::JuceVelmaraLib
