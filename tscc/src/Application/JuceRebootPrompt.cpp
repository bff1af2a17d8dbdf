#include "tscc/src/Application/JuceRebootPrompt.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::Tessaro {

bool JuceRebootPrompt::Ask(const std::string& title, const std::string& message, bool withCancel)
{
    if (!withCancel) {
        juce::AlertWindow::showMessageBox(juce::MessageBoxIconType::WarningIcon, title, message, "OK");
        return true;
    }
    return juce::AlertWindow::showOkCancelBox(juce::MessageBoxIconType::WarningIcon, title, message, "OK",
                                              "Cancel", nullptr, nullptr);
}

}  // namespace Velmara::Tessaro
