#pragma once

#include "jucevelmaralib/src/widgets/SampleWidgets/MarkerGeometry.h"

#include <cstdint>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A filled triangle (3 corners) or rectangle (4 corners, in order round it) in an ARGB colour.
struct MarkerShape {
    std::uint32_t argb = 0;
    std::vector<MarkerPoint> corners;
};

// The colours of a marker overlay; 0x00FFFFFF means none.
struct MarkerColours {
    std::array<std::uint32_t, kMarkerCount> markers{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    std::uint32_t hover = 0x00FFFFFFu;
    std::uint32_t loopFill = 0x00FFFFFFu;
    std::uint32_t outside = 0x33D3D3D3u;  // the shade outside the sample markers
};

// Everything a marker overlay draws from.
struct MarkerSceneInput {
    float width = 0.0f;
    float height = 0.0f;
    float lineWidth = 2.0f;
    MarkerAxis axis;
    MarkerPositions positions;
    std::array<MarkerTriangle, kMarkerCount> handles{};
    MarkerColours colours;
    MarkerKind hovered = MarkerKind::none;
    bool loopActive = false;
    bool hideLoopWhenInactive = false;
    bool fillOutside = true;
    bool bottomLine = false;
    bool tuneShown = false;
    float tune = 0.5f;
    float feedback = 0.0f;
};

inline constexpr std::uint32_t kNoMarkerColour = 0x00FFFFFFu;

// The loop markers are drawn while the loop is active or inactive ones are not hidden.
inline bool IsLoopDrawn(const MarkerSceneInput& in)
{
    return in.loopActive || !in.hideLoopWhenInactive;
}

// What the overlay paints, first to last: the shade outside the sample markers, the loop fill,
// each marker's bar and handle (the hovered one in the hover colour, or halfway to white without
// one; inactive loop markers at alpha 102), the bottom line between the sample markers, the tune
// line (white, alpha 102) and the playback line (the start's colour, alpha 204) unless it rests
// at 0 or 1. Bars are lineWidth wide over the whole height; rectangles are cut to the overlay.
std::vector<MarkerShape> BuildMarkerScene(const MarkerSceneInput& in);

// The colour with that alpha.
std::uint32_t WithAlpha(std::uint32_t argb, std::uint8_t alpha);
// Each channel halfway to opaque white.
std::uint32_t HalfwayToWhite(std::uint32_t argb);

}  // namespace Velmara::JuceVelmaraLib
