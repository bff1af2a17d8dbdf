#pragma once

#include "jucevelmaralib/src/graphics/DrawableShape.h"
#include "jucevelmaralib/src/graphics/IDrawable.h"
#include "jucevelmaralib/src/graphics/PaintSettings.h"

namespace Velmara::JuceVelmaraLib {

// What fill and stroke layers (D) share: a colour, a gradient with its use switch and a shape,
// each inherited from the parent layer of the same class while unset.
template <typename D>
class PaintedDrawable : public IDrawable {
public:
    using IDrawable::IDrawable;

    juce::Colour GetColour() const
    {
        return Inherited<D>(
            mPaint.colour, [](const D& parent) { return parent.GetColour(); }, juce::Colour());
    }
    void SetColour(juce::Colour colour) { SetOwn(mPaint.colour, colour); }
    // Inherits the colour again.
    void ClearColour() { mPaint.colour.reset(); }
    bool GetUseGradient() const
    {
        return Inherited<D>(
            mPaint.useGradient, [](const D& parent) { return parent.GetUseGradient(); }, false);
    }
    void SetUseGradient(bool use) { SetOwn(mPaint.useGradient, use); }
    const Gradient& GetGradient() const
    {
        if (mPaint.gradient)
            return *mPaint.gradient;
        if (const auto* parent = dynamic_cast<const D*>(GetParent()))
            return parent->GetGradient();
        return Gradient::GetEmpty();
    }
    void SetGradient(const Gradient& gradient) { SetOwn(mPaint.gradient, gradient); }
    // The own gradient for changing in place; an inherited one is copied in first. No repaint.
    Gradient& EditGradient()
    {
        if (!mPaint.gradient)
            mPaint.gradient = GetGradient();
        return *mPaint.gradient;
    }
    const DrawableShape& GetShape() const
    {
        if (mShape)
            return *mShape;
        if (const auto* parent = dynamic_cast<const D*>(GetParent()))
            return parent->GetShape();
        return DrawableShape::GetEmpty();
    }
    void SetShape(const DrawableShape& shape) { SetOwn(mShape, shape); }

protected:
    // "color" (recorded default 0x00ffffff), "gradient" and the five gradient attributes.
    static void AddPaintAttributes(AttributeTable& table)
    {
        table
            .AddColourAttribute(std::string("color"), &PaintedDrawable::GetColour,
                                &PaintedDrawable::SetColour, juce::Colour(0x00ffffffu))
            .AddBoolAttribute(std::string("gradient"), &PaintedDrawable::GetUseGradient,
                              &PaintedDrawable::SetUseGradient, false);
        AddGradientAttributes<PaintedDrawable>(table);
    }
    void ReadPaintFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                          const std::string& prefix)
    {
        mPaint.ReadFromXML(node, style, context, prefix);
    }
    // Sets the gradient or the colour for painting `area` (and up to `overdraw` around it); false
    // when there is nothing to paint.
    bool ApplyPaintFor(juce::Graphics& g, juce::Rectangle<float> area, float overdraw = 0.0f) const
    {
        return ApplyPaint(g, GetUseGradient(), GetGradient(), GetColour(), area, overdraw);
    }
    // The own or inherited shape, else a rectangle over the drawable's bounds.
    DrawableShape ShapeToDraw() const
    {
        const DrawableShape& shape = GetShape();
        return shape != DrawableShape::GetEmpty() ? shape
                                                  : DrawableShape(DrawableShape::Rectangle, GetBounds());
    }

private:
    PaintSettings mPaint;
    std::optional<DrawableShape> mShape;
};

}  // namespace Velmara::JuceVelmaraLib
