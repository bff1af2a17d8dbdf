#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// The element names whose classes this library holds: "droppresetcomponent" (attributes "slot",
// "drag_only" and "fg_drag_color"),, "editablebutton" and "smartsearchbar". A program adds them to ComponentFactory::Standard() before
// it makes its builders.
void RegisterPresetWidgetComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
