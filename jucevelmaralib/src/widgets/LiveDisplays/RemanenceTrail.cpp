/*
 * Keeps the past curves of a scope as layers that trail behind one another. Advance shifts and
 * blends them once per captured curve, and Drawn returns a spread copy, leaving the stored layer
 * unchanged.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/RemanenceTrail.h"

namespace Velmara::JuceVelmaraLib {

float SmoothedY(const std::vector<ScopePoint>& points, std::size_t i, std::size_t count)
{
    if (i < 2 || i + 2 >= count || i + 2 >= points.size())
        return points[i].y;
    float sum = 0.0f;
    for (std::size_t k = i - 2; k <= i + 2; ++k)
        sum += points[k].y;
    return sum / 5.0f;
}

void RemanenceTrail::Advance(const std::vector<ScopePoint>& curve)
{
    // Goes from the oldest layer down, so each one reads its newer neighbour as it was before this
    // step.
    for (int v = kLayers - 1; v >= 1; --v) {
        std::vector<ScopePoint>& layer = mLayers[static_cast<std::size_t>(v)];
        const std::vector<ScopePoint>& newer = mLayers[static_cast<std::size_t>(v - 1)];
        if (layer.size() != newer.size())
            layer = newer;
        const float lag = static_cast<float>(v) / kLayers;
        // The blend changes y alone; x stays as it was copied.
        for (std::size_t i = 0; i < newer.size(); ++i)
            layer[i].y = lag * layer[i].y + (1.0f - lag) * SmoothedY(newer, i, layer.size());
    }
    std::vector<ScopePoint>& newest = mLayers[0];
    newest = curve;
    // Reads from curve, not from newest, so values already smoothed don't enter the next mean.
    for (std::size_t i = 0; i < curve.size(); ++i)
        newest[i].y = SmoothedY(curve, i, curve.size());
}

std::vector<ScopePoint> RemanenceTrail::Drawn(int v, float height) const
{
    std::vector<ScopePoint> drawn = Layer(v);
    const float spread = 1.0f + 4.0f * static_cast<float>(v) / kLayers;
    for (ScopePoint& point : drawn)
        point.y = (point.y - height * 0.5f) * spread + height * 0.5f;
    return drawn;
}

}  // namespace Velmara::JuceVelmaraLib
