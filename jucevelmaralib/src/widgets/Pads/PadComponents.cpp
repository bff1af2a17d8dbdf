#include "jucevelmaralib/src/widgets/Pads/PadComponents.h"

namespace Velmara::JuceVelmaraLib {

void RegisterPadComponents(DeclarativeUI::ComponentFactory& factory)
{
    static_cast<void>(factory);
}

}  // namespace Velmara::JuceVelmaraLib
