/*
 * Paints a label's text as a stack of lines in one font. Lines wraps the current text afresh on
 * each call, so it follows changes of text, font, border and size, and paint places the resulting
 * block by the label's justification.
 */
#include "jucevelmaralib/src/dialogs/WrappedLabel.h"

#include "jucevelmaralib/src/graphics/TextWrap.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

std::vector<juce::String> WrappedLabel::Lines() const
{
    return WrapTextLines(getText(), getFont(),
                         static_cast<float>(getBorderSize().subtractedFrom(getLocalBounds()).getWidth()));
}

void WrappedLabel::paint(juce::Graphics& g)
{
    g.fillAll(findColour(backgroundColourId));
    // During editing the label's text editor shows the text, so drawing it here as well would
    // double it.
    if (isBeingEdited())
        return;
    const std::vector<juce::String> lines = Lines();
    const juce::Font font = getFont();
    const juce::Justification justification = getJustificationType();
    juce::Rectangle<float> area = getBorderSize().subtractedFrom(getLocalBounds()).toFloat();
    const float height = font.getHeight() * static_cast<float>(lines.size());
    // Three lines of height 15 in an area 65 high start (65 - 45) / 2 = 10 down. The floor of 0
    // makes a block taller than the area start at its top.
    if (justification.testFlags(juce::Justification::verticallyCentred))
        area.removeFromTop(std::max(0.0f, (area.getHeight() - height) / 2.0f));
    else if (justification.testFlags(juce::Justification::bottom))
        area.removeFromTop(std::max(0.0f, area.getHeight() - height));
    g.setFont(font);
    g.setColour(findColour(textColourId));
    // The vertical placement is already done for the whole block, so each line keeps only its
    // horizontal flags.
    const juce::Justification across(justification.getOnlyHorizontalFlags() | juce::Justification::top);
    for (const juce::String& line : lines)
        g.drawText(line, area.removeFromTop(font.getHeight()), across, false);
}

}  // namespace Velmara::JuceVelmaraLib
