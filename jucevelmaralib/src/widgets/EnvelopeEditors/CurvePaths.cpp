#include "jucevelmaralib/src/widgets/EnvelopeEditors/CurvePaths.h"

#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

namespace Velmara::JuceVelmaraLib {
namespace {

juce::Point<float> At(const CurvePixel& p)
{
    return {static_cast<float>(p.x), static_cast<float>(p.y)};
}

void BuildArea(const std::vector<CurvePixel>& centres, int width, int height, juce::Path& area)
{
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    area.clear();
    area.startNewSubPath(0.0f, h);
    area.lineTo(0.0f, static_cast<float>(centres.front().y));
    for (const CurvePixel& c : centres)
        area.lineTo(At(c));
    area.lineTo(w, static_cast<float>(centres.back().y));
    area.lineTo(w, h);
}

}  // namespace

bool BuildCurvePaths(const std::vector<CurvePixel>& centres, float gap, int width, int height,
                     juce::Path& curve, juce::Path& area)
{
    if (centres.empty())
        return false;
    if (gap > 0.0f) {
        const std::vector<CurveSegment> segments = GappedSegments(centres, gap);
        if (segments.empty())
            return false;
        curve.clear();
        for (const CurveSegment& s : segments) {
            curve.startNewSubPath(s.ax, s.ay);
            curve.lineTo(s.bx, s.by);
        }
    } else {
        curve.clear();
        curve.startNewSubPath(At(centres.front()));
        for (std::size_t i = 1; i < centres.size(); ++i)
            curve.lineTo(At(centres[i]));
    }
    BuildArea(centres, width, height, area);
    return true;
}

void DrawCurvePaths(juce::Graphics& g, BaseLookAndFeel* look, const juce::Path& curve, const juce::Path& area,
                    float scale, juce::Colour colour, int height)
{
    if (look)
        look->StrokePathWithGlow(g, curve, 3.0f * scale, 30.0f * scale, colour);
    g.setGradientFill(juce::ColourGradient(colour.withAlpha(0.0f), 0.0f, static_cast<float>(height),
                                           colour.withMultipliedAlpha(0.5f), 0.0f, 0.0f, false));
    g.fillPath(area);
}

}  // namespace Velmara::JuceVelmaraLib
