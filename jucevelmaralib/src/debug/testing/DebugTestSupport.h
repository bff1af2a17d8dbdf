#pragma once

// Test support: mouse events with modifiers for the debug tools' listeners.

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::Debug::Testing {

// A press at `position` on the component with the modifiers, dragged to `current` (the press
// point when not given).
inline juce::MouseEvent MouseEventOn(juce::Component& component, juce::ModifierKeys mods,
                                     juce::Point<float> position = {},
                                     std::optional<juce::Point<float>> current = {})
{
    const juce::Point<float> at = current.value_or(position);
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), at, mods, 0.0f, 0.0f, 0.0f,
                            0.0f, 0.0f, &component, &component, juce::Time(), position, juce::Time(), 1,
                            current.has_value());
}

inline const juce::ModifierKeys kAlt{juce::ModifierKeys::altModifier};
inline const juce::ModifierKeys kShift{juce::ModifierKeys::shiftModifier};
inline const juce::ModifierKeys kCtrl{juce::ModifierKeys::ctrlModifier};

}  // namespace Velmara::JuceVelmaraLib::Debug::Testing
