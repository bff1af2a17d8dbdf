#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// The element names whose classes this library holds: "message-popup" ("auto-resize") and
// "progressbar-popup", "dialog" and "okcanceldialog". A program adds them to ComponentFactory::Standard()
// before it makes its builders.
void RegisterDialogsComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
