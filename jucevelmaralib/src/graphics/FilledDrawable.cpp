/*
 * Fills an area with a colour or a gradient. Draw passes the shape from ShapeToDraw to Fill, which
 * sets the paint for the shape's bounds and then fills the shape.
 */
#include "jucevelmaralib/src/graphics/FilledDrawable.h"

namespace Velmara::JuceVelmaraLib {

const AttributesHolder::AttributeTable& FilledDrawable::GetAttributesTable() const
{
    static const AttributeTable table = [] {
        AttributeTable built("filled-drawable");
        AddPaintAttributes(built);
        return built;
    }();
    return table;
}

void FilledDrawable::InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                                 const std::string& prefix, bool readBounds)
{
    ReadPaintFromXML(node, style, context, prefix);
    if (readBounds)
        InitBoundsFromXML(node, style, context, prefix);
}

void FilledDrawable::Draw(juce::Graphics& g)
{
    Fill(g, ShapeToDraw());
}

void FilledDrawable::Fill(juce::Graphics& g, const DrawableShape& shape) const
{
    if (shape.bounds.getWidth() <= 0 || shape.bounds.getHeight() <= 0)
        return;
    // Restores the graphics state on each way out, so the paint set by ApplyPaintFor does not leak
    // into later drawing.
    const juce::Graphics::ScopedSaveState saved(g);
    if (!ApplyPaintFor(g, shape.bounds))
        return;
    FillShape(g, shape);
}

}  // namespace Velmara::JuceVelmaraLib
