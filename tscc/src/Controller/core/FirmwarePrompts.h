#pragma once

#include <string>

namespace Velmara::Tessaro {

// The user's answer to a firmware prompt.
enum class FirmwarePromptAnswer { Update, RemindLater, Skip };

// The firmware and software-update questions, modal, behind an interface so tests answer them.
class IFirmwarePrompts {
public:
    virtual ~IFirmwarePrompts() = default;
    // "New Firmware Available" with "Update", "Remind me later" and "Skip this version".
    virtual FirmwarePromptAnswer AskFirmwareUpdate(const std::string& title, const std::string& message) = 0;
    // The same title with only "Update" and the dialog's own cancel.
    virtual FirmwarePromptAnswer AskOutdatedFirmwareUpdate(const std::string& title,
                                                           const std::string& message) = 0;
    // "Software update available" with "Yes" and "No"; true for "Yes".
    virtual bool AskSoftwareUpdate(const std::string& title, const std::string& message) = 0;
    // A message the user acknowledges.
    virtual void ShowFailure(const std::string& title, const std::string& message) = 0;
};

}  // namespace Velmara::Tessaro
