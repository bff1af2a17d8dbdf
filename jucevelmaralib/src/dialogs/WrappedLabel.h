#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace Velmara::JuceVelmaraLib {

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
