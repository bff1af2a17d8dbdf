#include "jucevelmaralib/src/widgets/LiveDisplays/LiveDisplayComponents.h"

namespace Velmara::JuceVelmaraLib {

void RegisterLiveDisplayComponents(DeclarativeUI::ComponentFactory& factory)
{
    (void)factory;
}

}  // namespace Velmara::JuceVelmaraLib
