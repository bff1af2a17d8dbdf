#include "jucevelmaralib/src/dialogs/WrappedLabel.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// How many of the word's first characters fit the width: up to its last separator that fits, else
// every character that fits; at least one.
int FittingPrefix(const juce::String& word, const juce::Font& font, float width)
{
    int fits = 1;
    while (fits < word.length() && font.getStringWidthFloat(word.substring(0, fits + 1)) <= width)
        ++fits;
    for (int end = fits; end > 1; --end)
        if (juce::String("/\\:.-_").containsChar(word[end - 1]))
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
            while (font.getStringWidthFloat(word) > width) {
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

std::vector<juce::String> WrappedLabel::Lines() const
{
    return WrapTextLines(getText(), getFont(),
                         static_cast<float>(getBorderSize().subtractedFrom(getLocalBounds()).getWidth()));
}

void WrappedLabel::paint(juce::Graphics& g)
{
    g.fillAll(findColour(backgroundColourId));
    if (isBeingEdited())
        return;
    const std::vector<juce::String> lines = Lines();
    const juce::Font font = getFont();
    const juce::Justification justification = getJustificationType();
    juce::Rectangle<float> area = getBorderSize().subtractedFrom(getLocalBounds()).toFloat();
    const float height = font.getHeight() * static_cast<float>(lines.size());
    if (justification.testFlags(juce::Justification::verticallyCentred))
        area.removeFromTop(std::max(0.0f, (area.getHeight() - height) / 2.0f));
    else if (justification.testFlags(juce::Justification::bottom))
        area.removeFromTop(std::max(0.0f, area.getHeight() - height));
    g.setFont(font);
    g.setColour(findColour(textColourId));
    const juce::Justification across(justification.getOnlyHorizontalFlags() | juce::Justification::top);
    for (const juce::String& line : lines)
        g.drawText(line, area.removeFromTop(font.getHeight()), across, false);
}

}  // namespace Velmara::JuceVelmaraLib
