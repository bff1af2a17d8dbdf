#pragma once

#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// The element names of the tutorial widgets.
void RegisterTutorialComponents(DeclarativeUI::ComponentFactory& factory);

// The action name of the tutorial runner.
void RegisterTutorialActions(DeclarativeUI::ActionFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
