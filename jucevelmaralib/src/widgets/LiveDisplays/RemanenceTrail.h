#pragma once

#include "jucevelmaralib/src/widgets/LiveDisplays/FreePhaseCapture.h"

#include <array>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The fading trail of a phosphor scope: sixteen layers of the curve, layer 0 the newest, each
// following the one before it with a lag of v / 16 per step. Layers start empty, so the trail
// builds up over the first steps; a layer whose size differs from the newer one's starts again
// from a copy of it.
class RemanenceTrail {
public:
    static constexpr int kLayers = 16;
    // The layers drawn, oldest first.
    static constexpr std::array<int, 4> kDrawnLayers{12, 8, 4, 0};

    // One step: every layer blends toward the smoothed newer one, then the smoothed curve
    // becomes layer 0.
    void Advance(const std::vector<ScopePoint>& curve);
    const std::vector<ScopePoint>& Layer(int v) const { return mLayers[static_cast<std::size_t>(v)]; }
    // Layer v as drawn in a view `height` high: moved away from the middle height by 1 + v / 4
    // (layer 0 as it is).
    std::vector<ScopePoint> Drawn(int v, float height) const;

private:
    std::array<std::vector<ScopePoint>, kLayers> mLayers;
};

// The y of point i, the mean of the five around it for 2 <= i < count - 2.
float SmoothedY(const std::vector<ScopePoint>& points, std::size_t i, std::size_t count);

}  // namespace Velmara::JuceVelmaraLib
