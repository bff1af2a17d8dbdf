#include "jucevelmaralib/src/actions/UIActions.h"

#include "jucevelmaralib/src/actions/DiscreteConverters/ConnectDiscreteConverter.h"
#include "jucevelmaralib/src/actions/TabbedGroup/CreateTabbedGroup.h"

namespace Velmara::JuceVelmaraLib {

void RegisterUIActions(DeclarativeUI::ActionFactory& factory)
{
    using DeclarativeUI::ActionCreation;
    factory.Register("discrete_param_converter",
                     [](const ActionCreation& creation) { return ConnectDiscreteConverter(creation, true); });
    for (const char* name : {"discrete_signal_converter", "discrete_constant_converter"})
        factory.Register(
            name, [](const ActionCreation& creation) { return ConnectDiscreteConverter(creation, false); });
    factory.Register("tabbed_group", CreateTabbedGroup);
}

}  // namespace Velmara::JuceVelmaraLib
