#pragma once

#include "jucevelmaralib/src/graphics/StrokeDrawable.h"

#include <array>
#include <optional>

namespace Velmara::JuceVelmaraLib {

// A stroke layer that draws one straight line between two points kept as fractions of its
// container's width and height.
class DrawableLine : public StrokeDrawable {
public:
    using Line = std::array<float, 4>;

    using StrokeDrawable::StrokeDrawable;

    void Draw(juce::Graphics& g) override;
    // The stroke under "line-" (no bounds) and the points "x1", "y1", "x2", "y2".
    void InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                     const std::string& prefix, bool readBounds) override;

    // x1, y1, x2, y2 as fractions; the parent line's when unset.
    Line GetLine() const;
    // Points in container pixels; without a container size the line becomes (0, 0, 0, 0).
    void SetLine(float x1, float y1, float x2, float y2);

private:
    std::optional<Line> mLine;
};

}  // namespace Velmara::JuceVelmaraLib
