#pragma once

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// Shows an asynchronous two-button box with the information icon and reports the chosen button
// (1 the first, 0 the second or a dismissal). Tests replace it.
class IGuiAlertPresenter {
public:
    virtual ~IGuiAlertPresenter() = default;
    virtual void ShowOkCancel(const std::string& title, const std::string& message, const std::string& first,
                              const std::string& second, std::function<void(int)> onResult) = 0;
};

// JUCE's alert window, shown from the message loop (above the windows shown before it runs).
class JuceAlertPresenter : public IGuiAlertPresenter {
public:
    void ShowOkCancel(const std::string& title, const std::string& message, const std::string& first,
                      const std::string& second, std::function<void(int)> onResult) override;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
