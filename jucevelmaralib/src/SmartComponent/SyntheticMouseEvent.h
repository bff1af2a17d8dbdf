#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The event of presses the program makes itself (the simulated mouse slots, shortcuts) on the
// component: at its (0, 0), no modifiers, times 0, no clicks.
juce::MouseEvent SyntheticMouseEvent(juce::Component& component);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
