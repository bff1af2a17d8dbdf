/*
 * Record keeps the latest hover state and its event, and Update later passes a real change on to
 * the hooks.
 */
#include "jucevelmaralib/src/SmartComponent/MouseEnterGroup.h"

namespace Velmara::JuceVelmaraLib {

MouseEnterGroup::MouseEnterGroup(juce::Component& groupComponent) : mGroupComponent(groupComponent)
{
    // The true extends listening to nested children at every depth.
    mGroupComponent.addMouseListener(&mHelper, true);
}

MouseEnterGroup::~MouseEnterGroup()
{
    mGroupComponent.removeMouseListener(&mHelper);
    // An update already posted must not reach a group that is being destroyed.
    mHelper.cancelPendingUpdate();
}

void MouseEnterGroup::Record(bool over, const juce::MouseEvent& event)
{
    mCurrentState = over;
    mLastEvent.reset();
    // MouseEvent cannot be assigned, so the new one is constructed in place, with its position
    // converted to the group's coordinates.
    mLastEvent.emplace(event.getEventRelativeTo(&mGroupComponent));
    mHelper.triggerAsyncUpdate();
}

void MouseEnterGroup::Update()
{
    if (mCurrentState == mNotifiedState || !mLastEvent)
        return;
    // Set before the hook runs, so that IsOverGroup already gives the new state inside it.
    mNotifiedState = mCurrentState;
    if (mNotifiedState)
        GroupEntered(*mLastEvent);
    else
        GroupExited(*mLastEvent);
}

}  // namespace Velmara::JuceVelmaraLib
