/*
 * Puts each update question in a local OkCancelDialog and turns the button that ended it into the
 * caller's answer. The three questions go through Ask, which blocks in Show and then reads
 * GetResult; the failure notice has no answer to map and goes straight to ShowOkMessage.
 */
#include "tscc/src/Application/JuceFirmwarePrompts.h"

#include "jucevelmaralib/src/dialogs/VelmaraDialog.h"

namespace Velmara::Tessaro {

using JuceVelmaraLib::OkCancelDialog;
using JuceVelmaraLib::VelmaraDialog;

namespace {

bool Agree(VelmaraDialog*)
{
    return true;
}

// Shows the question modally; the index of the button that ended it, -1 for the window's close.
int Ask(const std::string& title, const std::string& message, const std::string& ok,
        const std::string& cancel, const std::string& optOut = {})
{
    // The third button is asked for only when optOut has text, so callers with no such choice
    // simply leave the argument out.
    OkCancelDialog dialog(title, message, Agree, ok, cancel, !optOut.empty(), Agree, optOut);
    dialog.Show();
    return dialog.GetResult();
}

}  // namespace

FirmwarePromptAnswer JuceFirmwarePrompts::AskFirmwareUpdate(const std::string& title,
                                                            const std::string& message)
{
    switch (Ask(title, message, "Update", "Remind me later", "Skip this version")) {
        case OkCancelDialog::kOk:
            return FirmwarePromptAnswer::Update;
        case OkCancelDialog::kOptOut:
            return FirmwarePromptAnswer::Skip;
        // "Remind me later" and a closed window (-1) both land here, so dismissing the question
        // never skips a version.
        default:
            return FirmwarePromptAnswer::RemindLater;
    }
}

FirmwarePromptAnswer JuceFirmwarePrompts::AskOutdatedFirmwareUpdate(const std::string& title,
                                                                    const std::string& message)
{
    // Skip cannot come from this question: every result but kOk, a closed window included,
    // postpones the update.
    return Ask(title, message, "Update", {}) == OkCancelDialog::kOk ? FirmwarePromptAnswer::Update
                                                                    : FirmwarePromptAnswer::RemindLater;
}

bool JuceFirmwarePrompts::AskSoftwareUpdate(const std::string& title, const std::string& message)
{
    return Ask(title, message, "Yes", "No") == OkCancelDialog::kOk;
}

void JuceFirmwarePrompts::ShowFailure(const std::string& title, const std::string& message)
{
    JuceVelmaraLib::ShowOkMessage(title, message);
}

}  // namespace Velmara::Tessaro
