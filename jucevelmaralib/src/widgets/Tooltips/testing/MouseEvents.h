#pragma once

// Test support: the mouse events a widget receives.

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::Testing {

// A left-button event at the centre of the component.
inline juce::MouseEvent LeftMouseEvent(juce::Component& component)
{
    const auto position = component.getLocalBounds().getCentre().toFloat();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position,
                            juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component,
                            &component, juce::Time::getCurrentTime(), position, juce::Time::getCurrentTime(),
                            1, false);
}

}  // namespace Velmara::JuceVelmaraLib::Testing
