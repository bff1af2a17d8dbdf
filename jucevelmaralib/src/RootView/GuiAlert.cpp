#include "jucevelmaralib/src/RootView/GuiAlert.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

void JuceAlertPresenter::ShowOkCancel(const std::string& title, const std::string& message,
                                      const std::string& first, const std::string& second,
                                      std::function<void(int)> onResult)
{
    // From the message loop: a window the start shows after the report (the main window) would
    // cover a box shown at once.
    juce::MessageManager::callAsync(
        [title = juce::String::fromUTF8(title.c_str()), message = juce::String::fromUTF8(message.c_str()),
         first = juce::String::fromUTF8(first.c_str()), second = juce::String::fromUTF8(second.c_str()),
         onResult = std::move(onResult)]() mutable {
            juce::AlertWindow::showOkCancelBox(juce::MessageBoxIconType::InfoIcon, title, message, first,
                                               second, nullptr,
                                               juce::ModalCallbackFunction::create(std::move(onResult)));
        });
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
