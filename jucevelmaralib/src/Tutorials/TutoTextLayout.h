#pragma once

#include "jucevelmaralib/src/Tutorials/TutoTextFormat.h"

#include <juce_graphics/juce_graphics.h>

#include <string>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class SmartComponent;
}

// The format's font (the default font for an empty name) at fontsize × scale.
juce::Font MakeTutoFont(const TutoTextFormat& format, float scale);

// The height of the text laid out from (0, 0) with the justification, wrapped at the width: the
// bounding box of all glyphs, whitespace included; 0 for an empty text.
float MeasureTutoText(const std::string& text, const juce::Font& font, float width,
                      juce::Justification justification);

// Gives the component the text and the format's look at the scale: font, font size, colour,
// case, justification, multi-line text.
void ApplyTutoTextFormat(DeclarativeUI::SmartComponent& target, const std::string& text,
                         const TutoTextFormat& format, float scale, juce::Justification justification);

}  // namespace Velmara::JuceVelmaraLib
