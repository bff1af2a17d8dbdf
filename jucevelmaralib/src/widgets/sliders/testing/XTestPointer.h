#pragma once

// Test support: the X server's pointer driven through XTest under the display CTest gives the
// test (xvfb-run), so that moves, presses and releases reach the program as a user's do. Xlib's
// headers stay in the .cpp: their macros (None, Status, Bool) would break the files that include
// this one.

#include "jucevelmaralib/src/widgets/sliders/testing/BareDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class XTestPointer {
public:
    // False without a display: the tests skip then.
    bool Available() const { return mBare.Get() != nullptr; }

    // A display can be shared by the tests in turn: each starts with the pointer parked in the
    // screen's corner, away from its windows, and its buttons up (a button an earlier client left
    // down turns every move into a drag).
    void Park() const;
    // To a point of the screen.
    void Move(juce::Point<int> screen) const;
    // The left button.
    void Button(bool down) const;
    // Runs the message loop until the condition holds; false when it did not within 10 s.
    bool RunUntil(const std::function<bool()>& condition) const;
    // The server's pointer and the component JUCE has under it, for a failure's message.
    std::string State() const;

private:
    // JUCE handles its X events when its connection has data to read. An Xlib round trip of its
    // own (the pointer queried by a timer, say) can read a motion event into Xlib's queue, where it
    // waits for the next data on the connection: a message JUCE ignores, sent to one of its
    // windows, brings it.
    void WakeJuce() const;

    BareDisplay mBare;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
