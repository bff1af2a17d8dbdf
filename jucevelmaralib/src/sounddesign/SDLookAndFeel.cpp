/*
 * Draws scroll bars, button backgrounds and toggle buttons for the sound-design window. For a
 * scroll bar the paths of slot and thumb are computed first, then painted in layers from back to
 * front, so the order of the fills matters. Drawing keeps no state between calls: everything comes
 * from the arguments and the widget's current state.
 */
#include "jucevelmaralib/src/sounddesign/SDLookAndFeel.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

struct ScrollbarPaths {
    juce::Path slot;
    juce::Path thumb;
};

// The slot inset by 1 on bars thicker than 15, the thumb by one more; both with round ends.
ScrollbarPaths MakeScrollbarPaths(juce::Rectangle<float> bar, bool vertical, int thumbStart, int thumbSize)
{
    // A bar 16 thick insets the slot by 1 and the thumb by 2, giving corner radii of 7 and 6. A
    // bar 12 thick insets them by 0 and 1, giving 6 and 5.
    const float slotIndent = std::min(bar.getWidth(), bar.getHeight()) > 15.0f ? 1.0f : 0.0f;
    const float thumbIndent = slotIndent + 1.0f;
    const float thickness = vertical ? bar.getWidth() : bar.getHeight();
    ScrollbarPaths paths;
    const auto slot = bar.reduced(slotIndent);
    paths.slot.addRoundedRectangle(slot, (thickness - 2.0f * slotIndent) * 0.5f);
    // Without a thumb its path stays empty, and the later fills and the outline draw nothing.
    if (thumbSize > 0) {
        // thumbStart is a position in the component's coordinates, not an offset from the bar, so
        // it replaces the bar's own start.
        auto thumb = vertical
                         ? bar.withY(static_cast<float>(thumbStart)).withHeight(static_cast<float>(thumbSize))
                         : bar.withX(static_cast<float>(thumbStart)).withWidth(static_cast<float>(thumbSize));
        paths.thumb.addRoundedRectangle(thumb.reduced(thumbIndent), (thickness - 2.0f * thumbIndent) * 0.5f);
    }
    return paths;
}

// A gradient across the bar's thickness, from `from` to `to` (fractions of the thickness).
juce::ColourGradient AcrossBar(juce::Rectangle<float> bar, bool vertical, juce::Colour first, float from,
                               juce::Colour second, float to)
{
    // Both points share one y, so the colour changes only along x; a horizontal bar swaps the
    // axes. On a bar 20 wide at x 0, 0.6 and 1.0 put the points at 12 and 20.
    if (vertical)
        return {first,  bar.getX() + bar.getWidth() * from, 0.0f,
                second, bar.getX() + bar.getWidth() * to,   0.0f,
                false};
    return {first, 0.0f, bar.getY() + bar.getHeight() * from, second, 0.0f, bar.getY() + bar.getHeight() * to,
            false};
}

}  // namespace

void SDLookAndFeel::drawScrollbar(juce::Graphics& g, juce::ScrollBar&, int x, int y, int width, int height,
                                  bool vertical, int thumbStart, int thumbSize, bool, bool)
{
    const juce::Colour white(0xFFFFFFFF);
    const auto bar = juce::Rectangle<int>(x, y, width, height).toFloat();
    const ScrollbarPaths paths = MakeScrollbarPaths(bar, vertical, thumbStart, thumbSize);
    g.fillAll(white);
    // Opaque black over white is plain black, and both ends of the gradient use it, so the slot
    // gets one solid colour.
    const juce::Colour track = white.overlaidWith(juce::Colour(0xFF000000));
    g.setGradientFill(AcrossBar(bar, vertical, track, 0.0f, track, 0.7f));
    g.fillPath(paths.slot);
    g.setGradientFill(
        AcrossBar(bar, vertical, juce::Colours::transparentBlack, 0.6f, juce::Colour(0x19000000), 1.0f));
    g.fillPath(paths.slot);
    g.setColour(white);
    g.fillPath(paths.thumb);
    g.setGradientFill(
        AcrossBar(bar, vertical, juce::Colour(0x10000000), 0.6f, juce::Colours::transparentBlack, 1.0f));
    {
        // Shades only the far half of the thumb. The gradient keeps its first colour before 0.6,
        // so without the clip the near half would be tinted too. The saved state ends with the
        // block, which lets the outline below go round the whole thumb.
        juce::Graphics::ScopedSaveState state(g);
        g.reduceClipRegion(vertical ? juce::Rectangle<int>(x + width / 2, y, width, height)
                                    : juce::Rectangle<int>(x, y + height / 2, width, height));
        g.fillPath(paths.thumb);
    }
    g.setColour(juce::Colour(0x4C000000));
    g.strokePath(paths.thumb, juce::PathStrokeType(0.4f));
}

void SDLookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button,
                                         const juce::Colour& background, bool highlighted, bool down)
{
    // Half a pixel in on each side, so the outline, one pixel wide, stays within the button.
    const auto bounds = button.getLocalBounds().toFloat().reduced(0.5f, 0.5f);
    auto colour = background.withMultipliedSaturation(button.hasKeyboardFocus(true) ? 1.3f : 0.9f)
                      .withMultipliedAlpha(button.isEnabled() ? 1.0f : 0.5f);
    // Pressed wins over highlighted when both are set.
    if (down || highlighted)
        colour = colour.contrasting(down ? 0.2f : 0.05f);
    const bool left = button.isConnectedOnLeft();
    const bool right = button.isConnectedOnRight();
    const bool top = button.isConnectedOnTop();
    const bool bottom = button.isConnectedOnBottom();
    juce::Path path;
    // A corner is round only when neither side meeting there touches a neighbour: a button
    // connected on its left has two square left corners and two round right ones.
    path.addRoundedRectangle(bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight(), 6.0f, 6.0f,
                             !(left || top), !(right || top), !(left || bottom), !(right || bottom));
    g.setColour(colour);
    g.fillPath(path);
    g.setColour(button.findColour(juce::ComboBox::outlineColourId));
    g.strokePath(path, juce::PathStrokeType(1.0f));
}

juce::Path SDLookAndFeel::ToggleTriangle(float width, bool on)
{
    juce::Path triangle;
    // An equilateral triangle: width 20 puts the tip at (10, 17.3).
    triangle.addTriangle(0.0f, 0.0f, width, 0.0f, width / 2.0f, width * std::sqrt(3.0f) / 2.0f);
    if (on)
        triangle.applyTransform(juce::AffineTransform::rotation(0.5f));
    return triangle;
}

void SDLookAndFeel::drawToggleButton(juce::Graphics& g, juce::ToggleButton& button, bool, bool)
{
    const juce::Path triangle =
        ToggleTriangle(static_cast<float>(button.getWidth()), button.getToggleState());
    // Only the width sets the triangle's size, so a button of width 0 has nothing to draw.
    if (g.getClipBounds().isEmpty() || triangle.getBounds().isEmpty())
        return;
    g.setColour(juce::Colour(0xFFFFFFFF));
    g.fillPath(triangle);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
