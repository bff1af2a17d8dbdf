#include "jucevelmaralib/src/widgets/SmallEditors/KnobRings.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr float kPi = 3.14159265f;
constexpr float kArcStart = 2.0943952f;  // 2 pi / 3
constexpr float kTravel = 5.2359877f;    // 5 pi / 3
constexpr float kHalfPoint = 4.712389f;  // 3 pi / 2

struct Palette {
    std::uint32_t disc = 0xff252525u;
    std::uint32_t track = 0xff373737u;
    std::uint32_t value = 0;
};

Palette PaletteOf(const KnobLook& look)
{
    Palette palette;
    palette.value = look.disc;
    if ((look.tint >> 24) == 0)
        return palette;
    const std::uint32_t tint = look.tint | 0xff000000u;
    palette.disc = MixColours(palette.disc, tint, 0.5f);
    palette.track = MixColours(palette.track, tint, 0.5f);
    palette.value = MixColours(palette.value, tint, 0.5f);
    return palette;
}

void AddValueArc(std::vector<RingSector>& rings, const KnobLook& look, const Palette& c, float angle)
{
    const float e = look.width;
    const float cx = 0.5f * e;
    const float cy = 0.53515625f * e;
    float from = kArcStart;
    float to = angle;
    if (look.bipolar) {
        if (look.position == 0.5f)
            return;
        from = look.position < 0.5f ? angle : kHalfPoint;
        to = look.position < 0.5f ? kHalfPoint : angle;
    }
    const std::uint32_t shade = MixColours(c.value, c.disc, 0.7f);
    rings.push_back({40, 0.29296875f * e, 0.3203125f * e, c.disc, shade, from, to, cx, cy});
    rings.push_back({40, 0.3203125f * e, 0.3671875f * e, c.value, c.value, from, to, cx, cy});
}

}  // namespace

std::uint32_t MixColours(std::uint32_t from, std::uint32_t to, float amount)
{
    std::uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const float a = static_cast<float>((from >> shift) & 0xFF);
        const float b = static_cast<float>((to >> shift) & 0xFF);
        mixed |= static_cast<std::uint32_t>(std::lround(a + (b - a) * amount)) << shift;
    }
    return mixed;
}

std::vector<RingSector> ComputeKnobRings(const KnobLook& look)
{
    const Palette c = PaletteOf(look);
    const float e = look.width;
    const float cx = 0.5f * e;
    const float cy = 0.53515625f * e;
    const float angle = kArcStart + kTravel * look.position;
    std::vector<RingSector> rings{
        {40, 0.1953125f * e, 0.3671875f * e, c.disc, c.disc, 0.0f, 2.0f * kPi, cx, cy},
        {40, 0.1953125f * e, 0.3671875f * e, c.track, c.track, kPi / 3.0f, 2.0f * kPi / 3.0f, cx, cy},
        {15, 0.03125f * e, 0.0f, c.value, c.value, 0.0f, 2.0f * kPi, 0.24609375f * e, 0.91796875f * e},
        {15, 0.03125f * e, 0.0f, c.value, c.value, 0.0f, 2.0f * kPi, 0.75390625f * e, 0.91796875f * e},
    };
    AddValueArc(rings, look, c, angle);
    if (look.bipolar)
        rings.push_back(
            {15, 0.03125f * e, 0.0f, c.value, c.value, 0.0f, 2.0f * kPi, 0.5f * e, 0.0390625f * e});
    const float spread = 0.12566371f;
    rings.push_back({2, 0.25390625f * e, 0.3671875f * e, c.value, c.value, angle - spread * look.position,
                     angle + spread * (1.0f - look.position), cx, cy});
    return rings;
}

std::array<std::array<float, 2>, 4> KnobOutline(float width, float height)
{
    return {{{0.0f, 0.0f}, {0.0f, height}, {width, height}, {width, 0.0f}}};
}

}  // namespace Velmara::JuceVelmaraLib
