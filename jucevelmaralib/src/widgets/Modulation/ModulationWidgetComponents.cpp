#include "jucevelmaralib/src/widgets/Modulation/ModulationWidgetComponents.h"

#include "jucevelmaralib/src/widgets/Modulation/StackableCables.h"

namespace Velmara::JuceVelmaraLib {

void RegisterModulationWidgetComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("stackable_cableinput", &StackableCableInput::Create);
    factory.Register("stackable_cableoutput", &StackableCableOutput::Create);
}

}  // namespace Velmara::JuceVelmaraLib
