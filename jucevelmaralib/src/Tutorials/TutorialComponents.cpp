#include "jucevelmaralib/src/Tutorials/TutorialComponents.h"

#include "jucevelmaralib/src/Tutorials/TutorialAction.h"

namespace Velmara::JuceVelmaraLib {

void RegisterTutorialComponents(DeclarativeUI::ComponentFactory& factory)
{
    (void)factory;
}

void RegisterTutorialActions(DeclarativeUI::ActionFactory& factory)
{
    factory.Register("tuto_action", [](const DeclarativeUI::ActionCreation& creation) {
        return DeclarativeUI::MakeRegisteredListener(TutorialAction::Create(creation));
    });
}

}  // namespace Velmara::JuceVelmaraLib
