#pragma once

// Test support: a window shown on the display CTest gives the test, input to it dispatched as its
// peer does, and the message loop run until the X server's answers have arrived.

#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace Velmara::JuceVelmaraLib::Testing {

// A press and release at the point of the window (which is on the desktop).
inline void PressInWindow(juce::Component& window, juce::Point<float> at)
{
    juce::ComponentPeer& peer = *window.getPeer();
    const auto now = juce::Time::currentTimeMillis();
    const auto send = [&](juce::ModifierKeys mods, juce::int64 time) {
        peer.handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, at, mods,
                              juce::MouseInputSource::defaultPressure,
                              juce::MouseInputSource::defaultOrientation, time);
    };
    send(juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier), now);
    send(juce::ModifierKeys(), now + 1);
}

// A key to the component that has the keyboard focus, and the messages it posted delivered.
inline void KeyInWindow(juce::Component& window, const juce::KeyPress& key)
{
    window.getPeer()->handleKeyPress(key);
    DeclarativeUI::Testing::DeliverPostedCalls();
}

// Runs the message loop until the condition holds, for 2 s at most (the X server answers
// asynchronously).
inline bool WaitUntil(const std::function<bool()>& condition)
{
    for (int i = 0; i < 400 && !condition(); ++i)
        juce::MessageManager::getInstance()->runDispatchLoopUntil(5);
    return condition();
}

// Whether the desktop polls the pointer, which it does while any global mouse listener is
// registered. The poll is the desktop's private Timer base, which a C-style cast reaches.
inline bool DesktopPollsThePointer()
{
    return ((const juce::Timer&)juce::Desktop::getInstance()).isTimerRunning();
}

// Puts the window on the desktop; whether its peer shows it within the wait.
inline bool ShowOnDesktop(juce::Component& window)
{
    window.addToDesktop(0);
    window.setVisible(true);
    return WaitUntil([&] { return window.isShowing() && window.getPeer() != nullptr; });
}

}  // namespace Velmara::JuceVelmaraLib::Testing
