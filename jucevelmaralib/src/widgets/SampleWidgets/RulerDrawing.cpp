/*
 * Holds the JUCE side of a ruler: measuring label room, painting one tick or label, and handling
 * the mouse pointer around a drag. The functions keep no state; a drag is bracketed by
 * HidePointerForDrag and then RestorePointerAfterDrag.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/RulerDrawing.h"

#include "jucevelmaralib/src/SmartComponent/WarpMousePosition.h"

#include <cmath>
#include <string>

namespace Velmara::JuceVelmaraLib {

int RulerLabelWidth(const juce::Font& font, float maxValue)
{
    // For a maximum of 1000 the measured text is "1000.250000", longer than the labels
    // FormatRulerLabel makes for values up to it.
    return static_cast<int>(std::ceil(font.getStringWidthFloat(std::to_string(maxValue + 0.25f))));
}

void PaintRulerTick(juce::Graphics& g, int x, int length, juce::Colour colour)
{
    if (length <= 0)
        return;
    g.setColour(colour);
    g.fillRect(x, 0, 1, length);
}

void PaintRulerLabel(juce::Graphics& g, double value, juce::Rectangle<int> box, juce::Colour colour)
{
    g.setColour(colour);
    g.drawText(FormatRulerLabel(value), box, juce::Justification::centred, true);
}

juce::MouseCursor RulerCursor()
{
    return juce::MouseCursor::PointingHandCursor;
}

void HidePointerForDrag(const juce::MouseEvent& e)
{
    e.source.enableUnboundedMouseMovement(true, false);
}

void RestorePointerAfterDrag(const juce::MouseEvent& e, juce::Point<int> screenPosition)
{
    DeclarativeUI::WarpMousePosition(e, screenPosition.x, screenPosition.y, true);
}

}  // namespace Velmara::JuceVelmaraLib
