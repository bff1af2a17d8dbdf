#include "jucevelmaralib/src/RootView/GuiAlert.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

void JuceAlertPresenter::ShowOkCancel(const std::string& title, const std::string& message,
                                      const std::string& first, const std::string& second,
                                      std::function<void(int)> onResult)
{
    juce::AlertWindow::showOkCancelBox(
        juce::MessageBoxIconType::InfoIcon, juce::String::fromUTF8(title.c_str()),
        juce::String::fromUTF8(message.c_str()), juce::String::fromUTF8(first.c_str()),
        juce::String::fromUTF8(second.c_str()), nullptr,
        juce::ModalCallbackFunction::create(std::move(onResult)));
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
