#pragma once

#include <juce_graphics/juce_graphics.h>

#include <string>

namespace Velmara::JuceVelmaraLib {

// The normalised values a modulation reaches from a destination's value.
struct ModulatedRange {
    float low = 0.0f;
    float high = 0.0f;
};

// From `value`, a modulation of signed depth `depth` (-1 .. 1) spans both sides for a bipolar
// source, else the side of its sign; the ends are kept within 0 .. 1.
ModulatedRange ModulatedRangeOf(float value, float depth, bool bipolar);

// A quick-editor knob's tooltip: the source's name (" SC" added on a sidechain knob) in the popup's
// font and colour, then " @" in the source's colour.
juce::AttributedString KnobTooltip(const std::string& name, bool sidechain, juce::Colour sourceColour);

// Appends the value line: the texts of the range's two ends around the range glyph, in `colour`;
// the glyph is sized by the view's scale.
void AppendValueLine(juce::AttributedString& tooltip, const std::string& low, const std::string& high,
                     juce::Colour colour, float scale);

}  // namespace Velmara::JuceVelmaraLib
