#pragma once

#include "jucevelmaralib/src/RealPointer/testing/BareDisplay.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

// The X server's pointer, driven through XTest on the display of $DISPLAY (the one CTest gives the
// test): its moves, presses and releases reach the program as a user's do, hover included. A
// display is shared by the tests in turn, so a test parks the pointer first (Park). Keep it while
// windows are shown: it holds the connection that keeps the window manager's atoms (BareDisplay).
// Message thread only.
class ServerPointer {
public:
    // Opens the display; a const pointer (a fixture's member) works as well.
    ServerPointer();

    // False when no display could be opened.
    bool IsAvailable() const { return mDisplay.Get() != nullptr; }

    // Releases every button and puts the pointer at the screen point (the top-left corner unless
    // told), away from the windows: a button an earlier client left down turns every move into a
    // drag.
    void Park(juce::Point<int> screen = {}) const;
    void MoveTo(juce::Point<int> screen) const;
    // Presses or releases a button (1 left, 3 right); returns once the server has made the event.
    void Press(unsigned int button = 1) const;
    void Release(unsigned int button = 1) const;
    // Presses and releases a button in one go, so that the server stamps both events at once: a
    // click as short as a hand's however busy the machine is (a press held past 300 ms is a long
    // press to JUCE, which a click handler reads as a drag). Returns once the server has made them.
    void PressAndRelease(unsigned int button = 1) const;
    // Moves over the centre of the component once it shows, clicks the left button there
    // (PressAndRelease), each time running the message loop until JUCE has seen it; false (State
    // tells where the pointer is) when it did not within the wait.
    bool Click(juce::Component& target) const;
    // Clicks the item of that text of the popup menu shown on the desktop (a combo box's list),
    // again when the menu missed the click (3 tries); false when no such item shows, or the menu
    // closed without choosing it.
    bool ChooseMenuItem(const std::string& text) const;
    // Moves over the item of that text of the popup menu shown on the desktop and waits until the
    // menu highlights it, which opens the item's submenu; false when no such item shows, or it was
    // not highlighted.
    bool HoverMenuItem(const std::string& text) const;
    // Rests the pointer on each item of the path but the last, in the popup menu shown, until the
    // next item shows (its submenu opened), then chooses the last (ChooseMenuItem); false when an
    // item does not show.
    bool ChooseMenuPath(const std::vector<std::string>& path) const;
    // Clicks the opener (a combo box), then its list's item of that text; the opener is clicked
    // again when no list shows (a press held long enough ends as a drag that closes the list) or
    // when the list closed without choosing the item.
    bool ChooseFrom(juce::Component& opener, const std::string& text) const;

    // Runs the message loop until the condition holds; false when it did not within the limit.
    bool RunUntil(const std::function<bool()>& condition, juce::uint32 limitMs = 10000) const;
    // The step that failed last, the server's pointer and the component JUCE has under it, for a
    // failure's message.
    std::string State() const;

private:
    enum class MenuClick { Chosen, ClosedWithoutChoice, NotShown };

    // Clicks the shown menu's item of that text (3 tries on a menu that missed the click) and says
    // how its modal state ended.
    MenuClick ClickMenuItem(const std::string& text) const;
    void Button(unsigned int button, bool down) const;
    // Records the step for State; returns false.
    bool Fail(const std::string& step) const;

    BareDisplay mDisplay;
    mutable std::string mFailedStep;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
