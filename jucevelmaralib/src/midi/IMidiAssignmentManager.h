#pragma once

#include "jucevelmaralib/src/DeclarativeUI/MidiAssignable.h"
#include "jucevelmaralib/src/midi/MidiConfigManager.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// The configuration manager with the MIDI-learn and mapping operations of a host that processes
// MIDI, through which the widgets reach their parameters' assignments.
class IMidiAssignmentManager : public MidiConfigManager, public DeclarativeUI::IMidiAssignmentManager {
public:
    virtual bool IsParamLearnable(int paramId) const = 0;
    virtual bool IsParamLearning(int paramId) const = 0;
    // Whether the host's MIDI layer has these sizes (16 channels of 130 controllers).
    virtual bool CheckMidiAssignmentLimits(int channels, int controllersPerChannel) const = 0;
    virtual bool IsMidiLearnEnabled() const = 0;
    virtual void SetMidiLearnEnabled(bool enabled) = 0;
    virtual int GetMidiLearnParamId() const = 0;
    virtual void SetMidiLearnParamId(int paramId, bool kind) = 0;
    virtual int GetLastLearntParamId() const = 0;
    virtual int GetMidiMappingParamId() const = 0;
    virtual std::string GetMidiParamName(int paramId) const = 0;
};

}  // namespace Velmara::JuceVelmaraLib
