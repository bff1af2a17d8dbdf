#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::Tessaro {

// The routing-screen elements for the application builder: "routing-matrix", "matrixheadertextbox" and
// "parameter-positioning-component".
void RegisterRoutingComponents(JuceVelmaraLib::DeclarativeUI::ComponentFactory& components);

}  // namespace Velmara::Tessaro
