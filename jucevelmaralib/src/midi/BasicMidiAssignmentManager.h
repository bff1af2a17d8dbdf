#pragma once

#include "basictools/core/CSingleton.h"
#include "jucevelmaralib/src/DeclarativeUI/MidiAssignable.h"
#include "jucevelmaralib/src/midi/MidiConfigManager.h"

namespace Velmara::JuceVelmaraLib {

// The MIDI-learn assignment manager of an application that processes no MIDI: the configurations
// are kept, learning never starts and no parameter reports an assignment. One process-wide
// instance is given to every UI builder; the main view destroys it after its builders.
class BasicMidiAssignmentManager : public MidiConfigManager,
                                   public DeclarativeUI::IMidiAssignmentManager,
                                   public CSingleton<BasicMidiAssignmentManager> {
public:
    // Whether the configurations have these sizes (16 channels of 130 controllers).
    virtual bool MatchesConfig(int channels, int controllersPerChannel) const;

    DeclarativeUI::MidiAssignment GetAssignment(const IParameterController&) const override { return {}; }
};

}  // namespace Velmara::JuceVelmaraLib
