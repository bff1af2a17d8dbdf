#pragma once

#include "declarativecore/IParameterController.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

class SmartComponent;

// The MIDI assignment of a parameter as the MIDI-assignment manager records it (its CC slot, -1
// and -1 when none), with the kinds of assignment the parameter is eligible for and those it
// already has. `assignable` (CC learn) is the controller's own answer.
struct MidiAssignment {
    bool assignable = false;
    int channel = -1;
    int controllerNumber = -1;
    bool modulationAssignable = false;
    bool macroAssignable = false;
    bool firstModulationAssigned = false;   // assigned in the first modulation assignment mode
    bool secondModulationAssigned = false;  // assigned in the second one
    bool macroAssigned = false;
    bool selectedForAssignment = false;  // the widget is the current learn target
};

// The manager's learn and assignment modes.
struct AssignmentModes {
    bool midiLearn = false;
    int modulationAssign = 0;  // 0: off; 1 or 2: one of the two modulation assignment modes
    bool macroAssign = false;

    bool Any() const { return midiLearn || modulationAssign != 0 || macroAssign; }
};

// What a parameter binding asks of the MIDI-assignment manager (MIDI controller configurations).
class IMidiAssignmentManager {
public:
    virtual ~IMidiAssignmentManager() = default;
    // The assignment of the parameter of that id, which the controller drives; `shown` is the one the
    // widget shows now, whose CC slot stays when the parameter's slots name none to show.
    virtual MidiAssignment GetAssignment(int paramId, const IParameterController& controller,
                                         const MidiAssignment& shown) const = 0;
    virtual AssignmentModes GetModes() const { return {}; }
};

// A parameter's learn or assignment state: a mode of the manager the parameter is eligible for.
enum class LearnState { None, MidiLearn, ModulationAssign, MacroAssign };

// The MIDI-assignment description of one bound parameter.
class MidiAssignable {
public:
    // Attaches the manager and the parent component, then reads the controller's assignment. A
    // null parent throws "Cannot have a parent null".
    void Init(IMidiAssignmentManager* manager, SmartComponent* parent, const IParameterController* controller,
              int paramId);
    // Reads the assignment of the (new) controller from the manager (none without a manager or a
    // controller); the parameter is CC-assignable when the controller's IsMidiAssignable says so.
    void ReadAssignment(const IParameterController* controller, int paramId);

    const MidiAssignment& GetAssignment() const { return mAssignment; }
    // MIDI learn first, then modulation, then macro assignment; None without a manager.
    LearnState GetLearnState() const;
    bool IsLearning() const { return GetLearnState() != LearnState::None; }
    // The manager's modes; all off without a manager.
    AssignmentModes GetModes() const;
    bool HasManager() const { return mManager != nullptr; }
    SmartComponent* GetParent() const { return mParent; }

private:
    IMidiAssignmentManager* mManager = nullptr;
    SmartComponent* mParent = nullptr;
    MidiAssignment mAssignment;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
