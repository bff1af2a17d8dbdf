#pragma once

// Test support: a MIDI assignment manager in MIDI-learn mode for which every parameter is
// assignable, so that a widget given it shows the learn state.

#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing {

class LearningMidiManager : public BasicMidiAssignmentManager {
public:
    MidiAssignment GetAssignment(int, const IParameterController&, const MidiAssignment&) const override
    {
        return {.assignable = true};
    }
    AssignmentModes GetModes() const override { return {.midiLearn = true}; }
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Testing
