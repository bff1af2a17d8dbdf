#pragma once

// Test support: a MIDI-assignment manager whose answers and modes the test sets.

#include "jucevelmaralib/src/DeclarativeUI/MidiAssignable.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {

class FakeAssignmentManager : public IMidiAssignmentManager {
public:
    MidiAssignment GetAssignment(int, const IParameterController&, const MidiAssignment&) const override
    {
        return assignment;
    }
    AssignmentModes GetModes() const override { return modes; }

    MidiAssignment assignment;
    AssignmentModes modes;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test
