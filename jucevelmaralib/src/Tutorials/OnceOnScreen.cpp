/*
 * Defers the action to a message loop turn, requested at construction and again when visibility or
 * the window changes.
 */
#include "jucevelmaralib/src/Tutorials/OnceOnScreen.h"

#include <utility>

namespace Velmara::JuceVelmaraLib {

OnceOnScreen::OnceOnScreen(juce::Component& component, std::function<void()> action)
    : juce::ComponentMovementWatcher(&component), mAction(std::move(action))
{
    WaitForATurnWhenShowing();
}

OnceOnScreen::~OnceOnScreen()
{
    cancelPendingUpdate();
}

bool OnceOnScreen::Showing() const
{
    const juce::Component* component = getComponent();
    return mAction && component != nullptr && component->isShowing();
}

void OnceOnScreen::WaitForATurnWhenShowing()
{
    if (Showing())
        triggerAsyncUpdate();
}

void OnceOnScreen::handleAsyncUpdate()
{
    // Checked again, as the component may have been hidden since the trigger; emptying mAction
    // before the call keeps it to one run.
    if (Showing())
        std::exchange(mAction, nullptr)();
}

}  // namespace Velmara::JuceVelmaraLib
