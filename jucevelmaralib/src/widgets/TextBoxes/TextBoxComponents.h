#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// The element names whose classes this library holds: "textbox" and "data_message_textbox" (a
// TextBoxControlled when it has a "param", else a TextBox), "codebox" and "text-input-popup". A
// program adds them to ComponentFactory::Standard() before it makes its builders.
void RegisterTextBoxComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
