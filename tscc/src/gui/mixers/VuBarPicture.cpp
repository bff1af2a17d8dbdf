#include "tscc/src/gui/mixers/VuBarPicture.h"

#include "jucevelmaralib/src/graphics/opengl/ShaderBlur.h"

namespace Velmara::Tessaro {
namespace {

using JuceVelmaraLib::Rgba;
using JuceVelmaraLib::RgbaPixels;
using JuceVelmaraLib::StoredChannel;

Rgba Straight(juce::Colour colour)
{
    return {colour.getFloatRed(), colour.getFloatGreen(), colour.getFloatBlue(), colour.getFloatAlpha()};
}

// The colour at a pixel centre of the three-column quad strip: the segment's colour at both
// sides, its tint in the middle, linear in between.
Rgba ColumnColour(const Rgba& side, const Rgba& middle, float centre, VuBarColumns columns)
{
    const float t = (centre - columns.x) / (columns.width / 2.0f);
    const Rgba& from = t <= 1.0f ? side : middle;
    const Rgba& to = t <= 1.0f ? middle : side;
    const float f = t <= 1.0f ? t : t - 1.0f;
    Rgba colour{};
    for (std::size_t i = 0; i < 4; ++i)
        colour[i] = StoredChannel(from[i] + (to[i] - from[i]) * f);
    return colour;
}

bool Covers(float from, float to, int pixel)
{
    const float centre = static_cast<float>(pixel) + 0.5f;
    return centre >= from && centre < to;
}

// Blends every covered pixel of every segment, in order, into the picture.
template <typename Blend>
void RasteriseBar(RgbaPixels& picture, const std::vector<VuBarSegment>& segments, VuBarColumns columns,
                  Blend blend)
{
    for (const VuBarSegment& segment : segments) {
        const Rgba side = Straight(segment.colour);
        const Rgba middle = Straight(VuBarTint(segment.colour));
        for (int x = 0; x < picture.Width(); ++x) {
            if (!Covers(columns.x, columns.x + columns.width, x))
                continue;
            const Rgba colour = ColumnColour(side, middle, static_cast<float>(x) + 0.5f, columns);
            for (int up = 0; up < picture.Height(); ++up)
                if (Covers(segment.bottom, segment.top, up))
                    blend(picture.At(x, picture.Height() - 1 - up), colour);
        }
    }
}

// The bar as the off-screen pass leaves it in its cleared frame buffer: source-alpha blending of
// the colours, one-minus-destination-alpha of the alpha, 8 bits each.
RgbaPixels OffScreenBar(int width, int height, const std::vector<VuBarSegment>& segments,
                        VuBarColumns columns)
{
    RgbaPixels buffer(width, height);
    RasteriseBar(buffer, segments, columns, [](Rgba& texel, const Rgba& colour) {
        const float alpha = colour[3];
        for (std::size_t c = 0; c < 3; ++c)
            texel[c] = StoredChannel(colour[c] * alpha + texel[c] * (1.0f - alpha));
        texel[3] = StoredChannel(alpha * (1.0f - texel[3]) + texel[3]);
    });
    return buffer;
}

}  // namespace

juce::Image PaintVuBar(int width, int height, const std::vector<VuBarSegment>& segments, VuBarColumns columns,
                       VuBarGlow glow)
{
    if (width <= 0 || height <= 0)
        return juce::Image(juce::Image::ARGB, 1, 1, true);
    RgbaPixels picture = JuceVelmaraLib::ShaderBlur(OffScreenBar(width, height, segments, columns),
                                                    JuceVelmaraLib::BlurAxis::kX, glow.blurSize, glow.bloom);
    // Premultiplied from here: the glow blended with its own alpha, the bar over it with the
    // colours' alpha.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (std::size_t c = 0; c < 3; ++c)
                picture.At(x, y)[c] *= picture.At(x, y)[3];
    RasteriseBar(picture, segments, columns, [](Rgba& pixel, const Rgba& colour) {
        const float alpha = colour[3];
        for (std::size_t c = 0; c < 3; ++c)
            pixel[c] = colour[c] * alpha + pixel[c] * (1.0f - alpha);
        pixel[3] = alpha + pixel[3] * (1.0f - alpha);
    });
    return picture.ToImage();
}

}  // namespace Velmara::Tessaro
