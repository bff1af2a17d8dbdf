#pragma once

// Test support: mouse events at a point of a component, as a drag over it delivers them.

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::Testing {

// A left-button event at (x, y) of the component, the press at (pressX, pressY).
inline juce::MouseEvent PointerAt(juce::Component& component, float x, float y, float pressX, float pressY,
                                  int clicks = 1)
{
    const juce::Point<float> position(x, y);
    const juce::Time now = juce::Time::getCurrentTime();
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position,
                            juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, &component,
                            &component, now, {pressX, pressY}, now, clicks, false);
}

inline juce::MouseEvent PointerAt(juce::Component& component, float x, float y)
{
    return PointerAt(component, x, y, x, y);
}

}  // namespace Velmara::JuceVelmaraLib::Testing
