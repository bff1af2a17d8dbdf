#pragma once

#include <juce_events/juce_events.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace Velmara::JuceVelmaraLib {

// Runs an action once, at the first turn of the message loop that finds the component showing
// (it and its parents visible in a window on the desktop). A component hidden again before that
// turn waits until it shows again; a component deleted first never runs it. Message thread only.
class OnceOnScreen : private juce::ComponentMovementWatcher, private juce::AsyncUpdater {
public:
    OnceOnScreen(juce::Component& component, std::function<void()> action);
    ~OnceOnScreen() override;
    OnceOnScreen(const OnceOnScreen&) = delete;
    OnceOnScreen& operator=(const OnceOnScreen&) = delete;

private:
    void componentMovedOrResized(bool, bool) override {}
    void componentPeerChanged() override { WaitForATurnWhenShowing(); }
    void componentVisibilityChanged() override { WaitForATurnWhenShowing(); }
    void handleAsyncUpdate() override;
    bool Showing() const;
    void WaitForATurnWhenShowing();

    std::function<void()> mAction;
};

}  // namespace Velmara::JuceVelmaraLib
