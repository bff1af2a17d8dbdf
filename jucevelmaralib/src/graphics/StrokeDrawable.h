#pragma once

#include "jucevelmaralib/src/graphics/PaintedDrawable.h"

namespace Velmara::JuceVelmaraLib {

// Draws the outline of an area with a thickness, a colour or a gradient, optionally dashed.
// Thickness and dash length are scaled: stored unscaled, read times the scale factor.
class StrokeDrawable : public PaintedDrawable<StrokeDrawable> {
public:
    using PaintedDrawable::PaintedDrawable;

    const AttributeTable& GetAttributesTable() const override;
    void Draw(juce::Graphics& g) override;
    // prefix + "thickness", "color", "gradient", the gradient attributes, "dash-length", and the
    // bounds when asked.
    void InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                     const std::string& prefix, bool readBounds) override;

    float GetThickness() const;
    void SetThickness(float thickness);
    float GetDashLength() const;
    void SetDashLength(float length);

    void Stroke(juce::Graphics& g, const DrawableShape& shape) const;

private:
    std::optional<float> mThickness;
    std::optional<float> mDashLength;
};

}  // namespace Velmara::JuceVelmaraLib
