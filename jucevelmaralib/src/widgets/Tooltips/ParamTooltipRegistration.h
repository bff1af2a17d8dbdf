#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "declarativecore/SShared.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// When the build has a parameter tooltip manager and the attributes ask for a tooltip: the view's
// tooltip flags from the attributes (a popup mode of 2 keeps the view's default) and the widget
// registered with the manager.
void RegisterParamTooltip(SmartComponent& widget, IViewControlled& view,
                          const ParametersAttributes& attributes, SShared& shared);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
