/*
 * Holds the area to paint as a rectangle, an ellipse or a path, and fills it. ToPath turns each
 * kind into a path, while FillShape paints a rectangle straight from its bounds.
 */
#include "jucevelmaralib/src/graphics/DrawableShape.h"

namespace Velmara::JuceVelmaraLib {

DrawableShape::DrawableShape(juce::Path shapePath, juce::Rectangle<float> area)
    : kind(PathShape), path(std::move(shapePath)), bounds(area)
{
    // Reads the path member, since the parameter has been moved from by now.
    if (bounds.getWidth() <= 0 || bounds.getHeight() <= 0)
        bounds = path.getBounds();
}

const DrawableShape& DrawableShape::GetEmpty()
{
    // Made on the first call and kept, so the returned reference stays valid; it is a rectangle
    // without area.
    static const DrawableShape empty;
    return empty;
}

bool DrawableShape::operator!=(const DrawableShape& other) const
{
    if (kind != other.kind)
        return true;
    if (kind == PathShape)
        return path != other.path;
    return bounds != other.bounds;
}

juce::Path DrawableShape::ToPath() const
{
    if (kind == PathShape)
        return path;
    juce::Path outline;
    if (kind == Ellipse)
        outline.addEllipse(bounds);
    else
        outline.addRectangle(bounds);
    return outline;
}

void FillShape(juce::Graphics& g, const DrawableShape& shape)
{
    if (shape.kind == DrawableShape::Rectangle) {
        g.fillRect(shape.bounds);
        return;
    }
    const juce::Path path = shape.ToPath();
    // With an empty clip region or path nothing could be painted, so the fill is not started.
    if (!g.getClipBounds().isEmpty() && !path.isEmpty())
        g.fillPath(path);
}

}  // namespace Velmara::JuceVelmaraLib
