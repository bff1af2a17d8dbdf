/*
 * Copies the screenshot's row-major pixels into an RGB image, encodes that as PNG in memory and
 * passes the finished bytes to one atomic file write, so a failed encode leaves the path
 * untouched.
 */
#include "tscc/src/Controller/core/ScreenshotPng.h"

#include "basictools/files/AtomicFile.h"

#include <juce_graphics/juce_graphics.h>

#include <string_view>

namespace Velmara::Tessaro {

bool SaveScreenshotPng(const StateScreenshot& shot, const std::filesystem::path& path)
{
    // A 2 x 1 shot needs two pixels; surplus ones are ignored.
    if (shot.width == 0 || shot.height == 0 || shot.argb.size() < std::size_t{shot.width} * shot.height)
        return false;
    juce::Image image(juce::Image::RGB, shot.width, shot.height, true);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            image.setPixelAt(x, y, juce::Colour(shot.argb[static_cast<std::size_t>(x + y * shot.width)]));
    juce::MemoryOutputStream bytes;
    juce::PNGImageFormat png;
    if (!png.writeImageToStream(image, bytes))
        return false;
    return WriteFileAtomicallyClearingStale(
        path, std::string_view(static_cast<const char*>(bytes.getData()), bytes.getDataSize()));
}

}  // namespace Velmara::Tessaro
