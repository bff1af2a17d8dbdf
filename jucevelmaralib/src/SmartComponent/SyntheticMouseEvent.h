#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The event of presses the program makes itself (the simulated mouse slots, shortcuts): at
// (0, 0), no modifiers, times 0, no clicks.
juce::MouseEvent SyntheticMouseEvent();

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
