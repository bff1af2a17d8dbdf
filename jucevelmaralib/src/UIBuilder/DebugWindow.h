#pragma once

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The debug tool's listener on every component: shows the name of the component last hovered or
// clicked.
class DebugController : public juce::Component, public ISmartComponentListener {
public:
    DebugController();

    void MouseEntered(SmartComponent* component, const juce::MouseEvent&) override;
    void ComponentClicked(SmartComponent* component, const juce::MouseEvent&) override;
    juce::String GetShownText() const { return mInspected.getText(); }
    void resized() override { mInspected.setBounds(getLocalBounds().reduced(8)); }

private:
    void Show(const std::string& event, SmartComponent* component);

    juce::Label mInspected;
};

// The "Debug Tool Window": a desktop window whose content is the debug controller.
class DebugWindow : public juce::DocumentWindow {
public:
    explicit DebugWindow(std::function<void()> onClose);

    DebugController& GetController() { return *mController; }
    void closeButtonPressed() override;

private:
    DebugController* mController;
    std::function<void()> mOnClose;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
