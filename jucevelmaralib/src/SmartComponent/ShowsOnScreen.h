#pragma once

#include <cstdint>

namespace juce {
class Component;
}

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// How long a window's minimised state is taken as known once the window system was asked.
inline constexpr std::uint32_t kMinimisedCheckMs = 100;

// Whether the component shows on the screen, as juce::Component::isShowing answers, but without
// asking the window system on every call: JUCE asks it whether the window is minimised (on X11 a
// round trip to the server) each time, this asks at most once per kMinimisedCheckMs for each
// window and keeps the answer. The visibility of the component and its ancestors and the window's
// place on the desktop are read at every call. GUI thread only.
bool ShowsOnScreen(const juce::Component& component);
// Whether it would show on the screen were its window not minimised: it and its ancestors visible,
// its window on the desktop. Asks the window system nothing.
bool ShowsUnlessMinimised(const juce::Component& component);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
