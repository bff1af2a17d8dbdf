/*
 * Connects the XML element names of the keyboards and selectors to the functions that create them.
 */
#include "jucevelmaralib/src/widgets/Keyboard/KeyboardComponents.h"

#include "jucevelmaralib/src/widgets/Keyboard/EightPositionsKeyboard.h"
#include "jucevelmaralib/src/widgets/Keyboard/Keyboard.h"
#include "jucevelmaralib/src/widgets/Keyboard/KeyboardSelector.h"
#include "jucevelmaralib/src/widgets/Keyboard/RangeSelector.h"
#include "jucevelmaralib/src/widgets/Keyboard/SoftKeyboard.h"

namespace Velmara::JuceVelmaraLib {

// Stores pointers to the static Create functions and builds no component itself, so it has to run
// before the factory is asked for one of these elements.
void RegisterKeyboardComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("keyboard", &Keyboard::Create);
    factory.Register("eight-positions-keyboard", &EightPositionsKeyboard::Create);
    factory.Register("soft-keyboard", &SoftKeyboard::Create);
    factory.Register("rangeselector", &RangeSelector::Create);
    factory.Register("keyboardselector", &KeyboardSelector::Create);
}

}  // namespace Velmara::JuceVelmaraLib
