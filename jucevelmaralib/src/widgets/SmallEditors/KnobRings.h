#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One ring sector of the OpenGL knob, in pixels with y growing upwards, angles in radians.
struct RingSector {
    int segments = 0;
    float innerRadius = 0.0f;
    float outerRadius = 0.0f;
    std::uint32_t innerColour = 0;
    std::uint32_t outerColour = 0;
    float start = 0.0f;
    float end = 0.0f;
    float centreX = 0.0f;
    float centreY = 0.0f;
};

struct KnobLook {
    float width = 0.0f;      // the knob's width in pixels
    float position = 0.0f;   // the displayed position 0..1
    std::uint32_t disc = 0;  // the value colour ("disc_color")
    std::uint32_t tint = 0;  // the learn highlight; ignored while its alpha is 0
    bool bipolar = false;
};

// The knob's rings in drawing order: disc, track gap, two end dots, the value arc (none for a
// bipolar knob at its centre), the bipolar centre dot, the pointer.
std::vector<RingSector> ComputeKnobRings(const KnobLook& look);
// The per-channel mix of two ARGB colours, `amount` of the way from `from` to `to`.
std::uint32_t MixColours(std::uint32_t from, std::uint32_t to, float amount);
// The outline of a knob of the size: (0, 0), (0, h), (w, h), (w, 0).
std::array<std::array<float, 2>, 4> KnobOutline(float width, float height);

}  // namespace Velmara::JuceVelmaraLib
