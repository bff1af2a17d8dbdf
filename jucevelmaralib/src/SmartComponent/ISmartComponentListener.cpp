/*
 * Breaks the link between a listener and its components from the listener's side.
 */
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

ISmartComponentListener::~ISmartComponentListener()
{
    // Set before the loop: a ForgetComponent call made while RemoveListener runs would otherwise
    // erase from the set being iterated.
    mBeingDestroyed = true;
    for (SmartComponent* component : mComponents)
        component->RemoveListener(this);
}

void ISmartComponentListener::ForgetComponent(SmartComponent* component)
{
    if (component != nullptr && !mBeingDestroyed)
        mComponents.erase(component);
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
