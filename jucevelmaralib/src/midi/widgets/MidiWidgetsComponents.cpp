/*
 * Connects the element names of the MIDI widgets with their Create functions, so that a builder
 * using the factory can make them from a GUI description.
 */
#include "jucevelmaralib/src/midi/widgets/MidiWidgetsComponents.h"

#include "jucevelmaralib/src/midi/widgets/MidiAssignmentResultList.h"
#include "jucevelmaralib/src/midi/widgets/VelmaraToolbarMidiConfig.h"

namespace Velmara::JuceVelmaraLib {

void RegisterMidiWidgetsComponents(DeclarativeUI::ComponentFactory& factory)
{
    factory.Register("midiassignmentresultlist", &MidiAssignmentResultList::Create);
    factory.Register("midiassignmentresultlistheader", &MidiAssignmentResultListHeader::Create);
    factory.Register("toolbar_midiconfig", &VelmaraToolbarMidiConfig::Create);
}

}  // namespace Velmara::JuceVelmaraLib
