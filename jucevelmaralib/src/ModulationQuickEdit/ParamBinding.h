#pragma once

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class IViewControlled;
}

namespace Velmara::JuceVelmaraLib {

// Binds entry `index` of a widget to `paramId` the way the GUI XML slots do (the builder's hook
// rebinds the entry's controller); false when the widget refuses the id. Nothing happens when the
// entry already holds the id.
bool RebindParamAt(DeclarativeUI::IViewControlled& view, int index, int paramId);
// The same, then the widget refreshes itself from the parameter.
void BindAndRefresh(DeclarativeUI::IViewControlled& view, int index, int paramId);
// Gives the entry a controller made for `paramId` (dropping the one it had), for lists whose
// entries may be unbound; false when the list refuses.
bool MakeControllerAt(DeclarativeUI::IViewControlled& view, int index, int paramId);

}  // namespace Velmara::JuceVelmaraLib
