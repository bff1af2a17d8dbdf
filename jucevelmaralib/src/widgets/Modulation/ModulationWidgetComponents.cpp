#include "jucevelmaralib/src/widgets/Modulation/ModulationWidgetComponents.h"

namespace Velmara::JuceVelmaraLib {

void RegisterModulationWidgetComponents(DeclarativeUI::ComponentFactory& factory)
{
    (void)factory;
}

}  // namespace Velmara::JuceVelmaraLib
