#include "tscc/src/Application/JuceFirmwarePrompts.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::Tessaro {

FirmwarePromptAnswer JuceFirmwarePrompts::AskFirmwareUpdate(const std::string& title,
                                                            const std::string& message)
{
    // 1: the first button, 2: the second, 0: the third.
    switch (juce::AlertWindow::showYesNoCancelBox(juce::MessageBoxIconType::NoIcon, title, message, "Update",
                                                  "Remind me later", "Skip this version", nullptr, nullptr)) {
        case 1:
            return FirmwarePromptAnswer::Update;
        case 0:
            return FirmwarePromptAnswer::Skip;
        default:
            return FirmwarePromptAnswer::RemindLater;
    }
}

FirmwarePromptAnswer JuceFirmwarePrompts::AskOutdatedFirmwareUpdate(const std::string& title,
                                                                    const std::string& message)
{
    return juce::AlertWindow::showOkCancelBox(juce::MessageBoxIconType::NoIcon, title, message, "Update", {},
                                              nullptr, nullptr)
               ? FirmwarePromptAnswer::Update
               : FirmwarePromptAnswer::RemindLater;
}

bool JuceFirmwarePrompts::AskSoftwareUpdate(const std::string& title, const std::string& message)
{
    return juce::AlertWindow::showOkCancelBox(juce::MessageBoxIconType::NoIcon, title, message, "Yes", "No",
                                              nullptr, nullptr);
}

void JuceFirmwarePrompts::ShowFailure(const std::string& title, const std::string& message)
{
    juce::AlertWindow::showMessageBox(juce::MessageBoxIconType::WarningIcon, title, message, "Ok");
}

}  // namespace Velmara::Tessaro
