#include "jucevelmaralib/src/widgets/Pads/PadComponents.h"

#include "jucevelmaralib/src/widgets/Pads/CableManager.h"

namespace Velmara::JuceVelmaraLib {

void RegisterPadComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("cablemanager", CableManager::Create);
}

}  // namespace Velmara::JuceVelmaraLib
