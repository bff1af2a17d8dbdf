#include "jucevelmaralib/src/widgets/PianoRoll/PianoRollComponents.h"

namespace Velmara::JuceVelmaraLib {

void RegisterPianoRollComponents(DeclarativeUI::ComponentFactory& factory)
{
    static_cast<void>(factory);
}

}  // namespace Velmara::JuceVelmaraLib
