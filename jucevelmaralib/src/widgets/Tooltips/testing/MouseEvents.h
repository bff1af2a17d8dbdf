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

// A mouse event at (x, y) of the component, the press at (pressX, pressY).
inline juce::MouseEvent MouseAt(juce::Component& component, float x, float y, float pressX, float pressY,
                                juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
{
    const juce::Time now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), {x, y}, mods, 1.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, &component, &component, now, {pressX, pressY}, now, 1, false);
}

inline juce::MouseEvent MouseAt(juce::Component& component, float x, float y,
                                juce::ModifierKeys mods = juce::ModifierKeys::leftButtonModifier)
{
    return MouseAt(component, x, y, x, y, mods);
}

}  // namespace Velmara::JuceVelmaraLib::Testing
