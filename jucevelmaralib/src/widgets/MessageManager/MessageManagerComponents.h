#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// The shared element "messagemanager": the factory's builders make this library's message manager
// for it. A program adds it to ComponentFactory::Standard() before it makes its builders.
void RegisterMessageManagerComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
