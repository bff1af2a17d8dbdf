#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib::TutoEditor {

// Gives the button one colour, off and on.
inline void SetButtonColour(juce::Button& button, juce::uint32 argb)
{
    button.setColour(juce::TextButton::buttonColourId, juce::Colour(argb));
    button.setColour(juce::TextButton::buttonOnColourId, juce::Colour(argb));
}

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
