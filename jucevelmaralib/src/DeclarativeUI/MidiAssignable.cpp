#include "jucevelmaralib/src/DeclarativeUI/MidiAssignable.h"

#include "basictools/core/CException.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

void MidiAssignable::Init(IMidiAssignmentManager* manager, SmartComponent* parent,
                          const IParameterController* controller)
{
    if (!parent)
        throw CException("Cannot have a parent null", "MidiAssignable::Init", __LINE__);
    mManager = manager;
    mParent = parent;
    ReadAssignment(controller);
}

void MidiAssignable::ReadAssignment(const IParameterController* controller)
{
    mAssignment = mManager && controller ? mManager->GetAssignment(*controller) : MidiAssignment();
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
