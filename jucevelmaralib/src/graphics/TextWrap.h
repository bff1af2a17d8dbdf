#pragma once

#include <juce_graphics/juce_graphics.h>

#include <vector>

namespace Velmara::JuceVelmaraLib {

// The lines of the text in the font across the width: broken at blanks (which the lines leave out);
// a word wider than the width before its last "(" that fits, else after its last separator that fits
// ("/", "\", ":", ".", "-", "_", ",", ";", "\""), else at its last character that fits. Line feeds
// start new lines.
std::vector<juce::String> WrapTextLines(const juce::String& text, const juce::Font& font, float width);

}  // namespace Velmara::JuceVelmaraLib
