/*
 * Keeps a line as fractions of its container and turns them back into pixels at each draw, so the
 * line follows the container's size.
 */
#include "jucevelmaralib/src/graphics/DrawableLine.h"

#include "jucevelmaralib/src/graphics/DrawableNumbers.h"

namespace Velmara::JuceVelmaraLib {
DrawableLine::Line DrawableLine::GetLine() const
{
    return Inherited<DrawableLine>(
        mLine, [](const DrawableLine& parent) { return parent.GetLine(); }, Line{});
}

void DrawableLine::SetLine(float x1, float y1, float x2, float y2)
{
    const juce::Rectangle<float> c = Container();
    // Guards the divisions. In a 200 by 100 container, (50, 25, 150, 75) is stored as (0.25, 0.25,
    // 0.75, 0.75).
    if (c.getWidth() > 0 && c.getHeight() > 0)
        mLine = Line{x1 / c.getWidth(), y1 / c.getHeight(), x2 / c.getWidth(), y2 / c.getHeight()};
    else
        mLine = Line{};
}

void DrawableLine::Draw(juce::Graphics& g)
{
    const juce::Rectangle<float> c = Container();
    const Line line = GetLine();
    juce::Path path;
    path.startNewSubPath(c.getWidth() * line[0], c.getHeight() * line[1]);
    path.lineTo(c.getWidth() * line[2], c.getHeight() * line[3]);
    const juce::Rectangle<float> bounds = GetBounds();
    const bool hasArea = bounds.getWidth() > 0 && bounds.getHeight() > 0;
    Stroke(g, DrawableShape(path, hasArea ? bounds : juce::Rectangle<float>()));
}

void DrawableLine::InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                               const std::string& /*prefix*/, bool /*readBounds*/)
{
    // The stroke prefix is fixed, so the caller's prefix and bounds flag have no effect.
    StrokeDrawable::InitFromXML(node, style, context, "line-", false);
    const std::optional<float> x1 = ReadBoundedFloat(node, style, context, "", "x1");
    const std::optional<float> x2 = ReadBoundedFloat(node, style, context, "", "x2");
    const std::optional<float> y1 = ReadBoundedFloat(node, style, context, "", "y1");
    const std::optional<float> y2 = ReadBoundedFloat(node, style, context, "", "y2");
    // One given coordinate sets the whole line, with 0 for the others: x2 = 100 alone, 200 wide,
    // gives (0, 0, 0.5, 0). With none given, the line stays as it was and can still come from the
    // parent.
    if (x1 || x2 || y1 || y2)
        SetLine(x1.value_or(0), y1.value_or(0), x2.value_or(0), y2.value_or(0));
}

}  // namespace Velmara::JuceVelmaraLib
