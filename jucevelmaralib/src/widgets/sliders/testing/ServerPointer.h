#pragma once

// Test support: the X server's pointer driven through XTest for window tests that are no slider
// fixture, clicking components of windows shown on the display CTest gives the test (xvfb-run).

#include "jucevelmaralib/src/widgets/sliders/testing/BareDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

// The pointer starts parked in the screen's corner with its buttons up (a display can be shared by
// tests in turn, and a button an earlier client left down turns every move into a drag).
class ServerPointer {
public:
    ServerPointer();

    // Whether a display could be opened; without one nothing moves.
    bool Available() const { return mBare.Get() != nullptr; }
    void MoveTo(juce::Point<int> screen) const;
    // The left button.
    void Button(bool down) const;
    // Moves over the centre of the component, presses and releases the left button there, each
    // time running the message loop until JUCE has seen it; false (with Explain's text to tell)
    // when it did not within the wait.
    bool Click(juce::Component& target) const;
    // Runs the message loop until the condition holds; false when it did not within 10 s.
    bool RunUntil(const std::function<bool()>& condition) const;
    // The server's pointer and the component JUCE has under it, for a failure's message.
    std::string Explain() const;

private:
    // JUCE handles its X events when its connection has data to read; an event Xlib read into its
    // queue during a round trip of JUCE's own waits for the next data. A message JUCE ignores,
    // sent to one of its windows, brings it.
    void WakeJuce() const;

    BareDisplay mBare;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
