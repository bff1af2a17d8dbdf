#pragma once

#include "jucevelmaralib/src/graphics/PaintedDrawable.h"

namespace Velmara::JuceVelmaraLib {

// Paints an area with a plain colour or a gradient.
class FilledDrawable : public PaintedDrawable<FilledDrawable> {
public:
    using PaintedDrawable::PaintedDrawable;

    const AttributeTable& GetAttributesTable() const override;
    void Draw(juce::Graphics& g) override;
    // prefix + "color", "gradient", the gradient attributes, and the bounds when asked.
    void InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                     const std::string& prefix, bool readBounds) override;

    void Fill(juce::Graphics& g, const DrawableShape& shape) const;
};

}  // namespace Velmara::JuceVelmaraLib
