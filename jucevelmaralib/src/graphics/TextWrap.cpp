#include "jucevelmaralib/src/graphics/TextWrap.h"

namespace Velmara::JuceVelmaraLib {

namespace {

// How many of the word's first characters fit the width: up to its last "(" that fits (what is in
// brackets starts a line), else its last separator that fits, else every character that fits; at
// least one.
int FittingPrefix(const juce::String& word, const juce::Font& font, float width)
{
    int fits = 1;
    while (fits < word.length() && font.getStringWidthFloat(word.substring(0, fits + 1)) <= width)
        ++fits;
    for (int end = fits; end > 0; --end)
        if (word[end] == '(')
            return end;
    for (int end = fits; end > 1; --end)
        if (juce::String("/\\:.-_,;\"").containsChar(word[end - 1]))
            return end;
    return fits;
}

}  // namespace

std::vector<juce::String> WrapTextLines(const juce::String& text, const juce::Font& font, float width)
{
    std::vector<juce::String> lines;
    for (const juce::String& paragraph : juce::StringArray::fromLines(text)) {
        juce::String line;
        juce::StringArray words;
        words.addTokens(paragraph, " ", "");
        words.removeEmptyStrings();
        for (juce::String word : words) {
            const juce::String joined = line.isEmpty() ? word : line + " " + word;
            if (font.getStringWidthFloat(joined) <= width) {
                line = joined;
                continue;
            }
            if (line.isNotEmpty())
                lines.push_back(line);
            while (word.length() > 1 && font.getStringWidthFloat(word) > width) {
                const int fits = FittingPrefix(word, font, width);
                lines.push_back(word.substring(0, fits));
                word = word.substring(fits);
            }
            line = word;
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace Velmara::JuceVelmaraLib
