#pragma once

// Test support: the X server's pointer (of $DISPLAY, the test's xvfb-run display) moved, pressed
// and released through XTest as a hand does, the message loop run until JUCE has seen each step.

#include "jucevelmaralib/src/widgets/sliders/testing/BareDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>

namespace Velmara::Gallery::Testing {

class ServerPointer {
public:
    // Null display (Available false) without $DISPLAY. The pointer starts in the screen's far
    // corner with its buttons up: an earlier client on the display may have left them anywhere.
    ServerPointer();

    bool Available() const { return mDisplay.Get() != nullptr; }
    // Moves over the component's centre, presses and releases there. False, with Failure() telling
    // why, when JUCE did not see the pointer over it, the press or the release within 10 s.
    bool Click(juce::Component& component);
    // Clicks the item of that text of the popup menu shown on the desktop (a combo box's list);
    // false when no such item shows within 10 s.
    bool ChooseMenuItem(const std::string& text);
    // Runs the message loop until the condition holds; false when it did not within 10 s.
    bool RunUntil(const std::function<bool()>& condition) const;
    const std::string& Failure() const { return mFailure; }

private:
    void Move(juce::Point<int> screen);
    void Button(bool down);
    void WakeJuce() const;
    bool Fail(const std::string& what);

    JuceVelmaraLib::Testing::BareDisplay mDisplay;
    std::string mFailure;
};

}  // namespace Velmara::Gallery::Testing
