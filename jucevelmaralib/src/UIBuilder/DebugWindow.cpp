/*
 * Shows in a desktop window which component the mouse last entered or clicked. The controller
 * receives the listener callbacks and writes event and name into its single label, so each event
 * replaces the one before; the window owns the controller and leaves closing to its callback.
 */
#include "jucevelmaralib/src/UIBuilder/DebugWindow.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

DebugController::DebugController() : ISmartComponentListener("Debug Tool")
{
    mInspected.setColour(juce::Label::textColourId, juce::Colours::white);
    addAndMakeVisible(mInspected);
}

void DebugController::MouseEntered(SmartComponent* component, const juce::MouseEvent&)
{
    Show("hovered", component);
}

void DebugController::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    Show("clicked", component);
}

void DebugController::Show(const std::string& event, SmartComponent* component)
{
    mInspected.setText(event + ": " + component->GetName(), juce::dontSendNotification);
}

DebugWindow::DebugWindow(std::function<void()> onClose)
    : juce::DocumentWindow("Debug Tool Window", juce::Colour(0xFF1b1b20), juce::DocumentWindow::allButtons,
                           true),
      mOnClose(std::move(onClose))
{
    auto controller = std::make_unique<DebugController>();
    // The raw pointer is taken before ownership passes to the window, which deletes its content
    // itself. It serves GetController and must not be deleted here.
    mController = controller.get();
    setContentOwned(controller.release(), false);
    setUsingNativeTitleBar(true);
    setBounds(100, 100, 500, 680);
    setVisible(true);
}

void DebugWindow::closeButtonPressed()
{
    // The callback deletes this window: nothing may follow it.
    mOnClose();
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
