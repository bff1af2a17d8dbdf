#pragma once

// Test support: a left click on a component, as the mouse sends it.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::JuceVelmaraLib::Testing {

// What a listener of the component hears of a left click.
inline void Click(DeclarativeUI::SmartComponent& component, bool release = true)
{
    const auto position = component.getLocalBounds().getCentre().toFloat();
    const juce::MouseEvent event(juce::Desktop::getInstance().getMainMouseSource(), position,
                                 juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                 &component, &component, juce::Time::getCurrentTime(), position,
                                 juce::Time::getCurrentTime(), 1, false);
    component.mouseDown(event);
    if (release)
        component.mouseUp(event.withNewPosition(position));
}

}  // namespace Velmara::JuceVelmaraLib::Testing
