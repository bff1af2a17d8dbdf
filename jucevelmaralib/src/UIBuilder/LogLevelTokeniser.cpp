/*
 * Turns a log into one token per line, whose number indexes both the level names and the colour
 * scheme. The last level is carried in mLevel, so a line's result can depend on the lines read
 * before it.
 */
#include "jucevelmaralib/src/UIBuilder/LogLevelTokeniser.h"

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

const juce::StringArray& LogLevelTokeniser::LevelNames()
{
    static const juce::StringArray names{"debug", "info", "notice", "warning", "error", "except", "assert"};
    return names;
}

int LogLevelTokeniser::LevelOf(const juce::String& line, int previous)
{
    int level = previous;
    // The loop runs on after a match, so the last matching name wins: a line with "debug" and
    // "error" gives 4.
    for (int i = 0; i < LevelNames().size(); ++i)
        if (line.contains(LevelNames()[i]))
            level = i;
    return level;
}

int LogLevelTokeniser::readNextToken(juce::CodeDocument::Iterator& source)
{
    juce::String line;
    while (!source.isEOF()) {
        const juce::juce_wchar c = source.nextChar();
        line += c;
        // The break belongs to the token, so the next call starts on a new line.
        if (c == '\n')
            break;
    }
    mLevel = LevelOf(line, mLevel);
    return mLevel;
}

juce::CodeEditorComponent::ColourScheme LogLevelTokeniser::getDefaultColourScheme()
{
    // One colour per entry of LevelNames, in the same order.
    static const juce::uint32 colours[] = {0xFF0000FF, 0xFF000000, 0xFF000000, 0xFFFFA500,
                                           0xFFFF0000, 0xFF800080, 0xFFFF0000};
    juce::CodeEditorComponent::ColourScheme scheme;
    for (int i = 0; i < LevelNames().size(); ++i)
        scheme.set(LevelNames()[i], juce::Colour(colours[i]));
    return scheme;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
