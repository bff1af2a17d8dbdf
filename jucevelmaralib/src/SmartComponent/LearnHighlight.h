#pragma once

#include "jucevelmaralib/src/DeclarativeUI/MidiAssignable.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The MIDI-learn highlight of a parameter's assignable, drawn by the widget it is attached to.

// Transparent white (0x00FFFFFF) while the widget is disabled (itself or through a parent) and does
// not react while disabled, or no learn or assignment mode is on, or the parameter is eligible for
// none of those on. Otherwise half-opaque red when the parameter already has an assignment of the
// kind being learned, else half-opaque blue-violet; macro assignment wins over MIDI learn, which
// wins over modulation assignment.
juce::Colour GetLearnHighlightColour(const MidiAssignable& assignable);

// False without a manager or a widget, or when no mode is on or the widget is disabled as above.
// Otherwise a black rounded outline inside the widget's bounds first when it is the learn target
// or assigned in the first modulation mode; then the highlight colour is set on the context
// (transparent for a parameter eligible for no mode that is on) and the answer is true.
bool PaintLearnHighlight(const MidiAssignable& assignable, juce::Graphics& g);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
