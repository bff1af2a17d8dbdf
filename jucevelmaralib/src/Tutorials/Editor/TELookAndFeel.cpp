/*
 * Paints the editor's button backgrounds: drawButtonBackground takes its fill from the static
 * ButtonFill, then adds an outline in the button's combo box outline colour.
 */
#include "jucevelmaralib/src/Tutorials/Editor/TELookAndFeel.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib::TutoEditor {

juce::Colour TELookAndFeel::ButtonFill(const juce::Button& button, juce::Colour colour, bool highlighted,
                                       bool down)
{
    const float saturation = button.hasKeyboardFocus(true) ? 1.3f : 0.9f;
    juce::Colour base =
        colour.withMultipliedSaturation(saturation).withMultipliedAlpha(button.isEnabled() ? 1.0f : 0.5f);
    // Down is tested first, so a button both down and highlighted gets the stronger contrast.
    if (down)
        return base.contrasting(0.2f);
    return highlighted ? base.contrasting(0.05f) : base;
}

void TELookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour& colour,
                                         bool highlighted, bool down)
{
    // A 40 x 20 button gives 39 x 19 at 0.5, so the path's 1-pixel stroke, centred on its edge,
    // covers whole pixels. The clamp keeps an empty button's size from going negative.
    const juce::Rectangle<float> bounds(0.5f, 0.5f,
                                        std::max(static_cast<float>(button.getWidth()) - 1.0f, 0.0f),
                                        std::max(static_cast<float>(button.getHeight()) - 1.0f, 0.0f));
    const juce::Colour outline = button.findColour(juce::ComboBox::outlineColourId);
    g.setColour(ButtonFill(button, colour, highlighted, down));
    const bool left = button.isConnectedOnLeft();
    const bool right = button.isConnectedOnRight();
    if (!left && !right) {
        g.fillRect(bounds);
        g.setColour(outline);
        g.drawRect(bounds, 1.0f);
        return;
    }
    juce::Path path;
    // The flags run top left, top right, bottom left, bottom right; connected on both sides, all
    // four corners are square.
    path.addRoundedRectangle(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight(), 6.0f, 6.0f,
                             !left, !right, !left, !right);
    if (!g.isClipEmpty() && !path.isEmpty())
        g.fillPath(path);
    g.setColour(outline);
    g.strokePath(path, juce::PathStrokeType(1.0f));
}

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
