/*
 * Ties three element names to the static Create functions of the roll, its velocity roll and its
 * range display, so that the factory passed in can build each from an interface element of that
 * name.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRollComponents.h"

#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRoll.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRollRangeDisplay.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeVelocityRoll.h"

namespace Velmara::JuceVelmaraLib {

void RegisterFreePianoRollComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("freepianoroll", FreePianoRoll<kFreeNoteCapacity>::Create);
    factory.Register("freevelocityroll", FreeVelocityRoll<kFreeNoteCapacity>::Create);
    factory.Register("freepianoroll-rangedisplay", FreePianoRollRangeDisplay<kFreeNoteCapacity>::Create);
}

}  // namespace Velmara::JuceVelmaraLib
