#pragma once

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// What the view component asks of the GUI's "MessagePopup" component to report that the GUI
// could not be loaded: an error popup with the message, an "Ok" button and a "Reinstall" button
// that runs `reinstall`, both closing the popup. The message popup widget implements it.
class IGuiLoadErrorPopup {
public:
    virtual ~IGuiLoadErrorPopup() = default;
    virtual void ShowGuiLoadError(const std::string& message, std::function<void()> reinstall) = 0;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
