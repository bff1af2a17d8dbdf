/*
 * Turns curve points into paths, fills them with fading gradients, and hides and restores the
 * pointer around a drag. The functions keep no state of their own: drawing goes to the Graphics
 * passed in, and the two drag functions must be paired, one on the press and one on the release.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/ScreenDrawing.h"

#include "jucevelmaralib/src/SmartComponent/WarpMousePosition.h"

namespace Velmara::JuceVelmaraLib {

juce::Path UpwardPolyline(const std::vector<juce::Point<float>>& points, float height, float xScale,
                          std::size_t stride)
{
    juce::Path path;
    const auto at = [&](std::size_t i) {
        return juce::Point<float>(points[i].x * xScale, height - points[i].y);
    };
    // This must come before the last-point check, where size() - 1 would wrap around for an empty
    // list.
    if (points.empty())
        return path;
    path.startNewSubPath(at(0));
    // The stride must not be 0, or this loop would not advance. Six points with stride 2 visit 0,
    // 2 and 4, and the check below adds point 5; with five points the loop already ends on the
    // last.
    for (std::size_t i = stride; i < points.size(); i += stride)
        path.lineTo(at(i));
    if ((points.size() - 1) % stride != 0)
        path.lineTo(at(points.size() - 1));
    return path;
}

void FillFading(juce::Graphics& g, const juce::Path& area, juce::Colour colour, juce::uint8 topAlpha,
                float top, float bottom)
{
    // The far end keeps the same red, green and blue with alpha 0, so the hue does not shift as it
    // fades.
    g.setGradientFill(juce::ColourGradient(colour.withAlpha(topAlpha), 0.0f, top,
                                           colour.withAlpha(juce::uint8{0}), 0.0f, bottom, false));
    g.fillPath(area);
}

void DrawEdgeShadows(juce::Graphics& g, juce::Rectangle<float> area, float depth)
{
    const juce::Colour dark(juce::uint8{0}, juce::uint8{0}, juce::uint8{0}, juce::uint8{153});
    const juce::Colour clear = dark.withAlpha(juce::uint8{0});
    const auto band = [&](juce::Rectangle<float> strip, juce::Point<float> edge, juce::Point<float> inner) {
        g.setGradientFill(juce::ColourGradient(dark, edge, clear, inner, false));
        g.fillRect(strip);
    };
    // The strips overlap in the corners, where two layers of alpha 0.6 build up to about 0.84.
    band(area.withWidth(depth), area.getTopLeft(), area.getTopLeft().translated(depth, 0.0f));
    band(area.withLeft(area.getRight() - depth), area.getTopRight(),
         area.getTopRight().translated(-depth, 0.0f));
    band(area.withHeight(depth), area.getTopLeft(), area.getTopLeft().translated(0.0f, depth));
    band(area.withTop(area.getBottom() - depth), area.getBottomLeft(),
         area.getBottomLeft().translated(0.0f, -depth));
}

void StartUnboundedDrag(const juce::MouseEvent& e)
{
    e.source.enableUnboundedMouseMovement(true);
}

void EndUnboundedDrag(const juce::MouseEvent& e)
{
    // The event carries the press position itself, so nothing has to be stored between press and
    // release.
    const juce::Point<int> press = e.getMouseDownScreenPosition();
    DeclarativeUI::WarpMousePosition(e, press.x, press.y, true);
}

}  // namespace Velmara::JuceVelmaraLib
