/*
 * Asks about a reboot modally: without withCancel there is nothing to refuse, so the notice
 * answers true however it was ended; otherwise only the OK button gives true.
 */
#include "tscc/src/Application/JuceRebootPrompt.h"

#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"

namespace Velmara::Tessaro {

bool JuceRebootPrompt::Ask(const std::string& title, const std::string& message, bool withCancel)
{
    using JuceVelmaraLib::OkCancelDialog;
    if (!withCancel) {
        JuceVelmaraLib::ShowOkMessage(title, message, 600, 130, "OK");
        return true;
    }
    OkCancelDialog dialog(
        title, message, [](JuceVelmaraLib::VelmaraDialog*) { return true; }, "OK", "Cancel");
    dialog.Show();
    return dialog.GetResult() == OkCancelDialog::kOk;
}

}  // namespace Velmara::Tessaro
