#pragma once

#include "basictools/core/CSingleton.h"
#include "jucevelmaralib/src/midi/IMidiAssignmentManager.h"

namespace Velmara::JuceVelmaraLib {

// The MIDI-learn assignment manager of an application that processes no MIDI: the configurations
// are kept in full, MIDI learn mode can be switched on (the widgets then show their learn colours)
// but no parameter ever learns, the mapping parameter is -1 and names are empty. A parameter's
// assignment is the CC slot of the current configuration that drives it. One
// process-wide instance is given to every UI builder; the main view destroys it after its builders.
class BasicMidiAssignmentManager : public IMidiAssignmentManager,
                                   public CSingleton<BasicMidiAssignmentManager> {
public:
    bool IsParamLearnable(int) const override { return false; }
    bool IsParamLearning(int) const override { return false; }
    bool CheckMidiAssignmentLimits(int channels, int controllersPerChannel) const override;
    bool IsMidiLearnEnabled() const override { return mMidiLearn; }
    void SetMidiLearnEnabled(bool enabled) override { mMidiLearn = enabled; }
    int GetMidiLearnParamId() const override { return -1; }
    void SetMidiLearnParamId(int, bool) override {}
    int GetLastLearntParamId() const override { return -1; }
    int GetMidiMappingParamId() const override { return -1; }
    std::string GetMidiParamName(int) const override { return {}; }

    // The former name of CheckMidiAssignmentLimits.
    bool MatchesConfig(int channels, int controllersPerChannel) const
    {
        return CheckMidiAssignmentLimits(channels, controllersPerChannel);
    }

    // The parameter's CC slot in the current configuration: none without one; of several, the first
    // that is not non-exclusive (shared), or the first when all are exclusive. When every slot is
    // non-exclusive, the slot `shown` stays.
    DeclarativeUI::MidiAssignment GetAssignment(int paramId, const IParameterController&,
                                                const DeclarativeUI::MidiAssignment& shown) const override;
    DeclarativeUI::AssignmentModes GetModes() const override { return {.midiLearn = mMidiLearn}; }

private:
    bool mMidiLearn = false;
};

}  // namespace Velmara::JuceVelmaraLib
