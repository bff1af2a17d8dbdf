#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Red, green, blue and alpha of a pixel, 0 .. 1, as a buffer or a program holds them (straight
// or premultiplied, as the caller keeps them).
using Rgba = std::array<float, 4>;

// A picture of RGBA pixels, row 0 at the top.
class RgbaPixels {
public:
    RgbaPixels(int width, int height);
    // The image's pixels as it stores them (premultiplied for ARGB).
    static RgbaPixels FromImage(const juce::Image& image);
    // An ARGB image storing the channels as they are, each rounded to 8 bits.
    juce::Image ToImage() const;
    // Stores row y of the picture, as ToImage does, in row imageY of an ARGB image's pixels.
    void CopyRowTo(int y, const juce::Image::BitmapData& image, int imageY) const;

    Rgba& At(int x, int y) { return mPixels[Index(x, y)]; }
    const Rgba& At(int x, int y) const { return mPixels[Index(x, y)]; }
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * mWidth + x); }

    int mWidth;
    int mHeight;
    std::vector<Rgba> mPixels;
};

enum class BlurAxis { kX, kY };

// What an 8-bit colour buffer keeps of a channel value.
float StoredChannel(float value);

// What the "common/BlurX" (along x) and "common/BlurY" (along y) programs output, drawn over a
// texture of the picture's size, computed in software: each channel the mean of the 2r + 1 pixels
// around it along the axis (r the blur size truncated to 1 .. 32, the edge pixels repeated beyond
// the edges, as a texture clamped to its edge is sampled), times the bloom, at most 1.
RgbaPixels ShaderBlur(const RgbaPixels& picture, BlurAxis axis, float blurSize, float bloom);

}  // namespace Velmara::JuceVelmaraLib
