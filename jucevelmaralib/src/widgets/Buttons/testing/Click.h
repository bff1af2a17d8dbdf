#pragma once

// Test support: a left click on a component, as the mouse sends it.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

namespace Velmara::JuceVelmaraLib::Testing {

// Press and (unless told otherwise) release at the centre, with the left button and the extra keys.
inline void Click(DeclarativeUI::SmartComponent& component, bool release = true, int keys = 0)
{
    const juce::MouseEvent left = LeftMouseEvent(component);
    const juce::MouseEvent withKeys(left.source, left.position,
                                    juce::ModifierKeys(juce::ModifierKeys::leftButtonModifier | keys), 1.0f,
                                    0.0f, 0.0f, 0.0f, 0.0f, &component, &component, left.eventTime,
                                    left.mouseDownPosition, left.mouseDownTime, 1, false);
    component.mouseDown(withKeys);
    if (release)
        component.mouseUp(withKeys);
}

}  // namespace Velmara::JuceVelmaraLib::Testing
