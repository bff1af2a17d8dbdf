#pragma once

#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::Tessaro {

// The mixer elements for the application builder: the components "mixer", "group-modifier",
// "mixer-tab-button", "tsvumeter" and "appended-textbox", and the non-visual
// "mixer_channel", "mixer-copier" and "param_linker", which the builder's action table creates.
void RegisterMixerComponents(JuceVelmaraLib::DeclarativeUI::ComponentFactory& components,
                             JuceVelmaraLib::DeclarativeUI::ActionFactory& actions);

}  // namespace Velmara::Tessaro
