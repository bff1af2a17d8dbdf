#pragma once

#include "jucevelmaralib/src/DeclarativeUI/MidiAssignable.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The MIDI-learn highlight of a parameter's assignable, drawn by the widget it is attached to.

// Transparent white (0x00FFFFFF) while the widget is hidden or the parameter in no learn or
// assignment state; otherwise blue-violet (MIDI learn, macro assignment) or red (modulation
// assignment) with the manager's blink level as alpha.
juce::Colour GetLearnHighlightColour(const MidiAssignable& assignable);

// False while the widget is hidden or inactive or the parameter in no learn or assignment state.
// Otherwise, for MIDI learn and modulation assignment, a black rounded outline inside the widget's
// bounds first; then the highlight colour is set on the context and the answer is true.
bool PaintLearnHighlight(const MidiAssignable& assignable, juce::Graphics& g);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
