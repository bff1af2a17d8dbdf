#pragma once

#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// Adds the action names of this library to the table: "discrete_signal_converter",
// "discrete_param_converter", "discrete_constant_converter", "tabbed_group",
// "resizable_tabbed_group", "sliding_tabbed_group", "view_linked", "view_linked_controlled" and
// "localpresetmanager" (given the builder's preset manager) "abcomparison",
// "animation", "mini_preset_manager", "fixed_params_mini_preset_manager" and "modulationmanager";
// "positionner", "relative-positionner", "mouse_dispatcher", "multicomponentlistener" and
// "click_and_drag_selector".
void RegisterUIActions(DeclarativeUI::ActionFactory& factory);

// Adds the element names of this library's widgets: "partialselector".
void RegisterUIActionComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
