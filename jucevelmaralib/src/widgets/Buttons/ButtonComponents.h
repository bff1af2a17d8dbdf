#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// The element names whose classes this library holds: "ibutton", "button", "icon-button",
// "buttoncontrolled", "icon-buttoncontrolled" and "circularbutton"; the parameter-bound ones get
// the builder's MIDI assignment manager. A program adds them to ComponentFactory::Standard()
// before it makes its builders.
void RegisterButtonsComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
