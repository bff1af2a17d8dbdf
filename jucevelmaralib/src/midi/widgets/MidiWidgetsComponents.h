#pragma once

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class ComponentFactory;
}

// Registers the MIDI configuration widgets: "midiassignmentresultlist",
// "midiassignmentresultlistheader" and "toolbar_midiconfig".
void RegisterMidiWidgetsComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
