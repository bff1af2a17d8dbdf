#pragma once

// Test support: the X server's pointer driven through XTest on the tests' display ($DISPLAY), as a
// hand moves it. A display can be shared by the tests in turn, so the pointer starts parked in the
// screen's corner, away from the windows, with its buttons up: a button an earlier client left down
// turns every move into a drag.

#include "jucevelmaralib/src/widgets/sliders/testing/BareDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class XTestPointer {
public:
    // Parks the pointer.
    XTestPointer();

    // Moves the pointer to the screen's corner and lifts its buttons.
    void Park() const;

    // False when no display could be opened; nothing else works then.
    bool HasDisplay() const { return mBare.Get() != nullptr; }
    void Move(juce::Point<int> screen) const;
    // The left button.
    void Button(bool down) const;
    // Moves over the centre of the shown component, presses and releases the left button there,
    // each time running the message loop until JUCE has seen it; false (State tells where the
    // pointer is) when it did not within the wait.
    bool Click(juce::Component& target) const;
    // The server's pointer and the component JUCE has under it, for a failure's message.
    std::string State() const;
    // Runs the message loop until the condition holds; false when it did not within 10 s.
    bool RunUntil(const std::function<bool()>& condition) const;

private:
    // JUCE handles its X events when its connection has data to read. An Xlib round trip of its
    // own (the pointer queried by a timer, say) can read a motion event into Xlib's queue, where it
    // waits for the next data on the connection: a message JUCE ignores, sent to one of its
    // windows, brings it.
    void WakeJuce() const;

    // Kept while windows are shown: the server forgets its atoms when its last client leaves.
    BareDisplay mBare;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
