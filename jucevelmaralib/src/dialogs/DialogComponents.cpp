#include "jucevelmaralib/src/dialogs/DialogComponents.h"

#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/ProgressBarPopup.h"

namespace Velmara::JuceVelmaraLib {

void RegisterDialogsComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("message-popup", MessagePopup::Create);
    factory.Register("progressbar-popup", ProgressBarPopup::Create);
}

}  // namespace Velmara::JuceVelmaraLib
