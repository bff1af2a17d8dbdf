#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// The element names whose classes this library holds: "toplevel", "window", "statusbar",
// "progressbar", "circularstatusbar", "flex-horizontal", "flex-vertical", "windowresizerbutton",
// "windowresizerbuttoncontrolled" (given the builder's MIDI assignment manager),
// "scalecornercomponent", "resizablecornercomponent" and "custom-shaped-component". A program adds
// them to ComponentFactory::Standard() before it makes its builders.
void RegisterWindowComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
