#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib {

// What a slider does to the pointer itself during a drag: the unbounded movement of the event's
// source (pointer hidden, not stopped by the screen edges) and the pointer's place when it ends.
// Tests give a recording one; the JUCE one moves the real pointer.
class IPointerControl {
public:
    virtual ~IPointerControl() = default;
    virtual void BeginUnboundedMovement(const juce::MouseEvent& e) = 0;
    // Ends the unbounded movement and puts the pointer at a point in screen coordinates.
    virtual void EndUnboundedMovement(const juce::MouseEvent& e, juce::Point<int> screenPosition) = 0;
};

// JUCE's MouseInputSource and Desktop; the point is scaled by the desktop's global scale factor.
IPointerControl& JucePointerControl();

}  // namespace Velmara::JuceVelmaraLib
