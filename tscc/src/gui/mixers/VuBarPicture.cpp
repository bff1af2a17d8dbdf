#include "tscc/src/gui/mixers/VuBarPicture.h"

#include "jucevelmaralib/src/graphics/opengl/ShaderBlur.h"

#include <algorithm>
#include <cstring>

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

// The segments covering the row (pixel rows counted upwards), in order, each as a segment of a
// one-row picture.
std::vector<VuBarSegment> RowSegments(const std::vector<VuBarSegment>& segments, int up)
{
    std::vector<VuBarSegment> covering;
    for (const VuBarSegment& segment : segments)
        if (Covers(segment.bottom, segment.top, up))
            covering.push_back({segment.colour, 0.0f, 1.0f});
    return covering;
}

bool SameColours(const std::vector<VuBarSegment>& a, const std::vector<VuBarSegment>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const VuBarSegment& x, const VuBarSegment& y) { return x.colour == y.colour; });
}

// One row of the picture: the glow blurs along x only, so a row depends on its covering segments
// alone.
RgbaPixels PaintRow(int width, const std::vector<VuBarSegment>& covering, VuBarColumns columns,
                    VuBarGlow glow)
{
    RgbaPixels row = JuceVelmaraLib::ShaderBlur(OffScreenBar(width, 1, covering, columns),
                                                JuceVelmaraLib::BlurAxis::kX, glow.blurSize, glow.bloom);
    // Premultiplied from here: the glow blended with its own alpha, the bar over it with the
    // colours' alpha.
    for (int x = 0; x < width; ++x)
        for (std::size_t c = 0; c < 3; ++c)
            row.At(x, 0)[c] *= row.At(x, 0)[3];
    RasteriseBar(row, covering, columns, [](Rgba& pixel, const Rgba& colour) {
        const float alpha = colour[3];
        for (std::size_t c = 0; c < 3; ++c)
            pixel[c] = colour[c] * alpha + pixel[c] * (1.0f - alpha);
        pixel[3] = alpha + pixel[3] * (1.0f - alpha);
    });
    return row;
}

}  // namespace

juce::Image PaintVuBar(int width, int height, const std::vector<VuBarSegment>& segments, VuBarColumns columns,
                       VuBarGlow glow)
{
    if (width <= 0 || height <= 0)
        return juce::Image(juce::Image::ARGB, 1, 1, true);
    // Rows with the same covering segments are the same pixels: each is painted once and copied.
    juce::Image picture(juce::Image::ARGB, width, height, true);
    const juce::Image::BitmapData data(picture, juce::Image::BitmapData::readWrite);
    std::vector<VuBarSegment> previous;
    int previousY = -1;
    for (int up = 0; up < height; ++up) {
        const int y = height - 1 - up;
        std::vector<VuBarSegment> covering = RowSegments(segments, up);
        if (covering.empty()) {
            previousY = -1;
            continue;
        }
        if (previousY >= 0 && SameColours(covering, previous))
            std::memcpy(data.getLinePointer(y), data.getLinePointer(previousY),
                        static_cast<std::size_t>(width) * sizeof(juce::PixelARGB));
        else
            PaintRow(width, covering, columns, glow).CopyRowTo(0, data, y);
        previous = std::move(covering);
        previousY = y;
    }
    return picture;
}

}  // namespace Velmara::Tessaro
