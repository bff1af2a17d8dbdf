#pragma once

#include "declarativecore/IParameterController.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

class SmartComponent;

// The MIDI assignment of a parameter as the MIDI-assignment manager records it.
struct MidiAssignment {
    bool assignable = false;
    int channel = -1;
    int controllerNumber = -1;
};

// What a parameter binding asks of the MIDI-assignment manager (MIDI controller configurations).
class IMidiAssignmentManager {
public:
    virtual ~IMidiAssignmentManager() = default;
    virtual MidiAssignment GetAssignment(const IParameterController& controller) const = 0;
};

// The MIDI-assignment description of one bound parameter.
class MidiAssignable {
public:
    // Attaches the manager and the parent component, then reads the controller's assignment. A
    // null parent throws "Cannot have a parent null".
    void Init(IMidiAssignmentManager* manager, SmartComponent* parent,
              const IParameterController* controller);
    // Reads the assignment of the (new) controller; none without a manager or a controller.
    void ReadAssignment(const IParameterController* controller);

    const MidiAssignment& GetAssignment() const { return mAssignment; }
    SmartComponent* GetParent() const { return mParent; }

private:
    IMidiAssignmentManager* mManager = nullptr;
    SmartComponent* mParent = nullptr;
    MidiAssignment mAssignment;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
