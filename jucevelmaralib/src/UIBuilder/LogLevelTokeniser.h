#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// Colours a log by level: each line is one token whose type is the highest level named in it
// ("debug" 0 ... "assert" 6); a line that names none keeps the type of the line before.
class LogLevelTokeniser : public juce::CodeTokeniser {
public:
    // The level words, in type order.
    static const juce::StringArray& LevelNames();
    // The type of a line that follows a line of type `previous`.
    static int LevelOf(const juce::String& line, int previous);

    int readNextToken(juce::CodeDocument::Iterator& source) override;
    juce::CodeEditorComponent::ColourScheme getDefaultColourScheme() override;

private:
    int mLevel = 0;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
