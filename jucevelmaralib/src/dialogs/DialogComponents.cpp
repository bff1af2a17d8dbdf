/*
 * Binds four XML element names to the static Create functions of the popup classes, so that a
 * builder working with the given factory can turn those elements into dialogs.
 */
#include "jucevelmaralib/src/dialogs/DialogComponents.h"

#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/dialogs/ProgressBarPopup.h"
#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"

namespace Velmara::JuceVelmaraLib {

void RegisterDialogsComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("message-popup", MessagePopup::Create);
    factory.Register("progressbar-popup", ProgressBarPopup::Create);
    factory.Register("dialog", VelmaraDialog::Create);
    factory.Register("okcanceldialog", OkCancelDialog::Create);
}

}  // namespace Velmara::JuceVelmaraLib
