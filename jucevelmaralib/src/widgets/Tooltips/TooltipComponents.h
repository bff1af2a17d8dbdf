#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// The element names whose classes this library holds: "paramtext". The tooltip managers are made
// by the builder's shared components. A program adds them to ComponentFactory::Standard() before it
// makes its builders.
void RegisterTooltipsComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
