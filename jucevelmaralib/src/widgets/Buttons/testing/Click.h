#pragma once

// Test support: a left click on a component, as the mouse sends it.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

namespace Velmara::JuceVelmaraLib::Testing {

// Press and (unless told otherwise) release at the centre.
inline void Click(DeclarativeUI::SmartComponent& component, bool release = true)
{
    const juce::MouseEvent event = LeftMouseEvent(component);
    component.mouseDown(event);
    if (release)
        component.mouseUp(event);
}

}  // namespace Velmara::JuceVelmaraLib::Testing
