#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// The element names whose classes this library holds: "paramtext"; and the makers of the tooltip
// managers the builder's shared components ask for ("messagemanager", "text_tooltip") and of the
// builder's text tooltip registration. A program adds them to ComponentFactory::Standard() before
// it makes its builders.
void RegisterTooltipsComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
