#include "jucevelmaralib/src/ModulationQuickEdit/QuickEditComponents.h"

namespace Velmara::JuceVelmaraLib {

void RegisterQuickEditComponents(DeclarativeUI::ComponentFactory& factory)
{
    (void)factory;
}

}  // namespace Velmara::JuceVelmaraLib
