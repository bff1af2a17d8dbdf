#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// For widgets that keep the pointer in place while dragging: ends the unbounded mouse movement of
// the event's source and moves the OS pointer to (x, y) in screen coordinates, or to the event's
// position when `useGivenPosition` is false, multiplied by the desktop's global scale factor when
// that is not 1.
void WarpMousePosition(const juce::MouseEvent& e, int x, int y, bool useGivenPosition);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
