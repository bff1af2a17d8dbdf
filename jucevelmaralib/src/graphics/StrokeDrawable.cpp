/*
 * Strokes the outline of a shape, solid or dashed, with the paint its base class resolves. Draw
 * picks the own, inherited or bounds-filling shape and hands it to Stroke, which takes thickness
 * and dash length through the inheriting getters, so unset values come from the parent stroke
 * layer.
 */
#include "jucevelmaralib/src/graphics/StrokeDrawable.h"

#include "jucevelmaralib/src/graphics/DrawableNumbers.h"

namespace Velmara::JuceVelmaraLib {

const AttributesHolder::AttributeTable& StrokeDrawable::GetAttributesTable() const
{
    // Built once, on the first call, and shared by all stroke layers; RecordedAttributeCopy
    // recognises holders of one kind by this address.
    static const AttributeTable table = [] {
        AttributeTable built("stroke-drawable");
        built.AddRealAttribute(std::string("thickness"), &StrokeDrawable::GetThickness,
                               &StrokeDrawable::SetThickness, 0.0f);
        AddPaintAttributes(built);
        built.AddRealAttribute(std::string("dash-length"), &StrokeDrawable::GetDashLength,
                               &StrokeDrawable::SetDashLength, 0.0f);
        return built;
    }();
    return table;
}

void StrokeDrawable::InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                                 const std::string& prefix, bool readBounds)
{
    mThickness = ReadBoundedFloat(node, style, context, prefix, "thickness");
    ReadPaintFromXML(node, style, context, prefix);
    mDashLength = ReadBoundedFloat(node, style, context, prefix, "dash-length");
    if (readBounds)
        InitBoundsFromXML(node, style, context, prefix);
}

float StrokeDrawable::GetThickness() const
{
    return InheritedScaled<StrokeDrawable>(
        mThickness, [](const StrokeDrawable& parent) { return parent.GetThickness(); }, 0.0f);
}

void StrokeDrawable::SetThickness(float thickness)
{
    SetOwnScaled(mThickness, thickness);
}

float StrokeDrawable::GetDashLength() const
{
    return InheritedScaled<StrokeDrawable>(
        mDashLength, [](const StrokeDrawable& parent) { return parent.GetDashLength(); }, 0.0f);
}

void StrokeDrawable::SetDashLength(float length)
{
    SetOwnScaled(mDashLength, length);
}

void StrokeDrawable::Draw(juce::Graphics& g)
{
    Stroke(g, ShapeToDraw());
}

void StrokeDrawable::Stroke(juce::Graphics& g, const DrawableShape& shape) const
{
    float thickness = GetThickness();
    // A thickness of 0.05 is drawn as 0.1, while zero or less stays as it is and ends the method
    // below.
    if (thickness > 0.0f && thickness < 0.1f)
        thickness = 0.1f;
    if (shape.bounds.getWidth() <= 0 || shape.bounds.getHeight() <= 0 || thickness <= 0.0f)
        return;
    const juce::Graphics::ScopedSaveState saved(g);
    // The whole thickness is passed as overdraw: a centred stroke of 4 reaches 2 beyond straight
    // edges, and sharp mitred corners can reach further.
    if (!ApplyPaintFor(g, shape.bounds, thickness))
        return;
    const juce::Path path = shape.ToPath();
    const juce::PathStrokeType type(thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
    const float dash = GetDashLength();
    if (dash <= 0.0f) {
        g.strokePath(path, type);
        return;
    }
    // Dash and gap have equal length: 5 gives 5 drawn, 5 left out.
    const float pattern[] = {dash, dash};
    juce::Path dashed;
    // The result is the outline of the finished dashes with the thickness already in it, so it is
    // filled and not stroked again.
    type.createDashedStroke(dashed, path, pattern, 2, {}, 1.0f);
    if (!g.getClipBounds().isEmpty() && !dashed.isEmpty())
        g.fillPath(dashed);
}

}  // namespace Velmara::JuceVelmaraLib
