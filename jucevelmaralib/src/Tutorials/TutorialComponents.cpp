#include "jucevelmaralib/src/Tutorials/TutorialComponents.h"

namespace Velmara::JuceVelmaraLib {

void RegisterTutorialComponents(DeclarativeUI::ComponentFactory& factory)
{
    (void)factory;
}

void RegisterTutorialActions(DeclarativeUI::ActionFactory& factory)
{
    (void)factory;
}

}  // namespace Velmara::JuceVelmaraLib
