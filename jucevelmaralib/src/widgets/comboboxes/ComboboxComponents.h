#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// The element names whose classes this library holds: "combobox" and "combobox-custom", both
// given the builder's MIDI assignment manager.
void RegisterComboboxComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
