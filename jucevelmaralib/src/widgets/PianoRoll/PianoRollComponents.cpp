#include "jucevelmaralib/src/widgets/PianoRoll/PianoRollComponents.h"

#include "jucevelmaralib/src/widgets/PianoRoll/PianoRoll.h"

namespace Velmara::JuceVelmaraLib {

void RegisterPianoRollComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("pianoroll", &PianoRoll::Create);
}

}  // namespace Velmara::JuceVelmaraLib
