#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace Velmara::JuceVelmaraLib {

// The lines of the text in the font across the width: broken at blanks (which the lines leave out),
// a word wider than the width after its last separator ("/", "\", ":", ".", "-", "_") that fits, else
// at its last character that fits. Line feeds start new lines.
std::vector<juce::String> WrapTextLines(const juce::String& text, const juce::Font& font, float width);

// A label whose text wraps (WrapTextLines) in the label's one font, where JUCE's label squeezes or
// shrinks lines of a long text to fit them and cuts a word wider than the box.
class WrappedLabel : public juce::Label {
public:
    using juce::Label::Label;

    // What paint draws, across the width inside the label's border.
    std::vector<juce::String> Lines() const;
    void paint(juce::Graphics& g) override;
};

}  // namespace Velmara::JuceVelmaraLib
