/*
 * Draws a column of text lines in strips of one fixed height and limits repainting to the strips
 * whose text changed. SetLines compares the new lines with the stored ones and marks the differing
 * strips before storing them; paint later redraws the strips that meet the clip. Both take their
 * strips from LineArea, so what is invalidated is what gets drawn.
 */
#include "gallery/src/GalleryReadout.h"

#include <algorithm>
#include <utility>

namespace Velmara::Gallery {

std::vector<std::size_t> LinesThatDiffer(const std::vector<std::string>& before,
                                         const std::vector<std::string>& after)
{
    std::vector<std::size_t> lines;
    // Runs to the longer list and tests the bounds before indexing: three lines cut to one give 1
    // and 2, so the strips of removed lines are cleared.
    for (std::size_t line = 0; line < std::max(before.size(), after.size()); ++line)
        if (line >= before.size() || line >= after.size() || before[line] != after[line])
            lines.push_back(line);
    return lines;
}

GalleryReadout::GalleryReadout(juce::Colour text) : mText(text)
{
    setOpaque(false);
}

void GalleryReadout::SetTextColour(juce::Colour text)
{
    if (text != mText)
        repaint();
    mText = text;
}

void GalleryReadout::SetLines(std::vector<std::string> lines)
{
    // Must precede the move, while mLines still holds the old text.
    for (const std::size_t line : LinesThatDiffer(mLines, lines))
        repaint(LineArea(line));
    mLines = std::move(lines);
}

juce::String GalleryReadout::GetText() const
{
    juce::StringArray lines;
    for (const std::string& line : mLines)
        lines.add(juce::String::fromUTF8(line.c_str()));
    return lines.joinIntoString("\n");
}

void GalleryReadout::paint(juce::Graphics& g)
{
    g.setFont(mFont);
    g.setColour(mText);
    const juce::Rectangle<int> clip = g.getClipBounds();
    for (std::size_t line = 0; line < mLines.size(); ++line) {
        const juce::Rectangle<int> area = LineArea(line);
        if (area.intersects(clip))
            g.drawFittedText(juce::String::fromUTF8(mLines[line].c_str()), area.reduced(5, 0),
                             juce::Justification::centredLeft, 1, 0.8f);
    }
}

juce::Rectangle<int> GalleryReadout::LineArea(std::size_t line) const
{
    return {0, static_cast<int>(line) * kLineHeight, getWidth(), kLineHeight};
}

}  // namespace Velmara::Gallery
