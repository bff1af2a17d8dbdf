/*
 * Binds string names to the creation functions of the tutorial widgets and the tutorial runner, so
 * that each factory can build them by name; it only fills the factories passed in.
 */
#include "jucevelmaralib/src/Tutorials/TutorialComponents.h"

#include "jucevelmaralib/src/Tutorials/TutoFocusComponent.h"
#include "jucevelmaralib/src/Tutorials/TutoListComponent.h"
#include "jucevelmaralib/src/Tutorials/TutoTextDisplay.h"
#include "jucevelmaralib/src/Tutorials/TutoZoneSelection.h"
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"

namespace Velmara::JuceVelmaraLib {

void RegisterTutorialComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("tuto-list", &TutoListComponent::Create, true);
    factory.Register("tuto_text_display", &TutoTextDisplay::Create, true);
    factory.Register("tuto_focus_component", &TutoFocusComponent::Create, true);
    factory.Register("tuto_zones_selection", &TutoZoneSelection::Create);
}

void RegisterTutorialActions(DeclarativeUI::ActionFactory& factory)
{
    // The lambda is needed because the result of Create has to pass through MakeRegisteredListener
    // before it goes back to the factory.
    factory.Register("tuto_action", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(TutorialAction::Create(creation));
    });
}

}  // namespace Velmara::JuceVelmaraLib
