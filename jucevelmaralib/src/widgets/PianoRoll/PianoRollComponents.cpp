/*
 * Maps four element names to the functions that build their components; the rolls receive the
 * whole creation record, while the ruler and the viewer need just the title.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRollComponents.h"

#include "jucevelmaralib/src/widgets/PianoRoll/PianoRoll.h"
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRuler.h"
#include "jucevelmaralib/src/widgets/PianoRoll/VelocityRollWithFloatParams.h"
#include "jucevelmaralib/src/widgets/PianoRoll/VelocityViewer.h"

namespace Velmara::JuceVelmaraLib {

void RegisterPianoRollComponents(DeclarativeUI::ComponentFactory& factory)
{
    // Create is registered instead of a constructor because the element's attributes decide which
    // class is built.
    factory.Register("pianoroll", &PianoRoll::Create);
    factory.Register("pianoruler", [](const DeclarativeUI::ComponentCreation& creation) {
        return std::make_unique<PianoRuler>(creation.title);
    });
    factory.Register("velocityroll", &VelocityRollWithFloatParams::Create);
    factory.Register("velocityviewer", [](const DeclarativeUI::ComponentCreation& creation) {
        return std::make_unique<VelocityViewer>(creation.title);
    });
}

}  // namespace Velmara::JuceVelmaraLib
