/*
 * Caches the MIDI assignment of one bound parameter and combines it with the manager's current
 * modes to tell which learn state applies. Init stores the manager and parent before it calls
 * ReadAssignment, which uses both; a later change of controller needs ReadAssignment alone.
 */
#include "jucevelmaralib/src/DeclarativeUI/MidiAssignable.h"

#include "basictools/core/CException.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

void MidiAssignable::Init(IMidiAssignmentManager* manager, SmartComponent* parent,
                          const IParameterController* controller, int paramId)
{
    if (!parent)
        throw CException("Cannot have a parent null", "MidiAssignable::Init", __LINE__);
    mManager = manager;
    mParent = parent;
    ReadAssignment(controller, paramId);
}

void MidiAssignable::ReadAssignment(const IParameterController* controller, int paramId)
{
    // The old mAssignment goes in as the one shown, so it must not be reset first. Without a
    // manager or controller the CC slot falls back to -1.
    mAssignment = mManager && controller ? mManager->GetAssignment(paramId, *controller, mAssignment)
                                         : MidiAssignment();
    mAssignment.assignable = mParent != nullptr && controller != nullptr && controller->IsMidiAssignable();
}

LearnState MidiAssignable::GetLearnState() const
{
    if (!mManager)
        return LearnState::None;
    const AssignmentModes modes = mManager->GetModes();
    if (mAssignment.assignable && modes.midiLearn)
        return LearnState::MidiLearn;
    if (mAssignment.modulationAssignable && modes.modulationAssign != 0)
        return LearnState::ModulationAssign;
    if (mAssignment.macroAssignable && modes.macroAssign)
        return LearnState::MacroAssign;
    return LearnState::None;
}

AssignmentModes MidiAssignable::GetModes() const
{
    return mManager ? mManager->GetModes() : AssignmentModes();
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
