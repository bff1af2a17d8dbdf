#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// The element names of this library: "autoscroll-label", "eq-icon-visualizer", "scales",
// "file_navigator", "aboutpanel", "webbrowser".
void RegisterSmallWidgetsComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
