/*
 * Computes a box blur on the CPU over pixels held as four floats in the order red, green, blue,
 * alpha. FromImage reads a JUCE image into that form, ShaderBlur writes the means into a new
 * picture, and ToImage goes back row by row through CopyRowTo. Channels stay premultiplied by
 * alpha all the way, as PixelARGB stores them, so transparent pixels add no colour to a mean.
 */
#include "jucevelmaralib/src/graphics/opengl/ShaderBlur.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

RgbaPixels::RgbaPixels(int width, int height)
    : mWidth(std::max(width, 0)),
      mHeight(std::max(height, 0)),
      mPixels(static_cast<std::size_t>(mWidth) * static_cast<std::size_t>(mHeight))
{}

RgbaPixels RgbaPixels::FromImage(const juce::Image& image)
{
    const juce::Image argb = image.convertedToFormat(juce::Image::ARGB);
    RgbaPixels pixels(argb.getWidth(), argb.getHeight());
    const juce::Image::BitmapData data(argb, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < pixels.Height(); ++y)
        for (int x = 0; x < pixels.Width(); ++x) {
            const auto* stored = reinterpret_cast<const juce::PixelARGB*>(data.getPixelPointer(x, y));
            pixels.At(x, y) = {stored->getRed() / 255.0f, stored->getGreen() / 255.0f,
                               stored->getBlue() / 255.0f, stored->getAlpha() / 255.0f};
        }
    return pixels;
}

juce::Image RgbaPixels::ToImage() const
{
    // An empty picture becomes one transparent pixel, since a JUCE image needs a positive size.
    juce::Image image(juce::Image::ARGB, std::max(mWidth, 1), std::max(mHeight, 1), true);
    const juce::Image::BitmapData data(image, juce::Image::BitmapData::writeOnly);
    for (int y = 0; y < mHeight; ++y)
        CopyRowTo(y, data, y);
    return image;
}

void RgbaPixels::CopyRowTo(int y, const juce::Image::BitmapData& image, int imageY) const
{
    const auto byte = [](float value) {
        return static_cast<juce::uint8>(std::lround(StoredChannel(value) * 255.0f));
    };
    for (int x = 0; x < mWidth; ++x) {
        const Rgba& p = At(x, y);
        reinterpret_cast<juce::PixelARGB*>(image.getPixelPointer(x, imageY))
            ->setARGB(byte(p[3]), byte(p[0]), byte(p[1]), byte(p[2]));
    }
}

float StoredChannel(float value)
{
    // Rounds to the nearest 8-bit level: 0.5 becomes 127.5, then 128, and returns 128 / 255.
    return std::round(std::clamp(value, 0.0f, 1.0f) * 255.0f) / 255.0f;
}

RgbaPixels ShaderBlur(const RgbaPixels& picture, BlurAxis axis, float blurSize, float bloom)
{
    // The fraction is dropped: a size of 2.7 gives radius 2, so 5 texels weighing 0.2 each at
    // bloom 1.
    const int radius = static_cast<int>(std::clamp(blurSize, 1.0f, 32.0f));
    const float weight = bloom / static_cast<float>(2 * radius + 1);
    const bool alongX = axis == BlurAxis::kX;
    const int last = (alongX ? picture.Width() : picture.Height()) - 1;
    RgbaPixels blurred(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            Rgba sum{};
            for (int i = -radius; i <= radius; ++i) {
                // Indices past an edge repeat the edge texel, so the weight fits everywhere: at x
                // = 0 with radius 2, the texels are 0, 0, 0, 1, 2.
                const int along = std::clamp((alongX ? x : y) + i, 0, last);
                const Rgba& texel = alongX ? picture.At(along, y) : picture.At(x, along);
                for (std::size_t c = 0; c < 4; ++c)
                    sum[c] += texel[c];
            }
            // A bloom above 1 can push a sum over full intensity, so it is capped.
            for (std::size_t c = 0; c < 4; ++c)
                blurred.At(x, y)[c] = std::min(sum[c] * weight, 1.0f);
        }
    return blurred;
}

}  // namespace Velmara::JuceVelmaraLib
