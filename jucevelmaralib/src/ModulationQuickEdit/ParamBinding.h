#pragma once

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class IViewControlled;
}

namespace Velmara::JuceVelmaraLib {

// Binds entry `index` of the view to `paramId` with a controller made for that id (the builders'
// rebinding hooks may keep the old parameter's controller); false when the view refuses the id.
// Nothing happens when the entry already holds the id.
bool RebindParamAt(DeclarativeUI::IViewControlled& view, int index, int paramId);
// The same, then the view refreshes itself from the parameter.
void BindAndRefresh(DeclarativeUI::IViewControlled& view, int index, int paramId);

}  // namespace Velmara::JuceVelmaraLib
