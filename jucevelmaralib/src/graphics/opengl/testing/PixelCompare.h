#pragma once

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib::Testing {

// The pixel as the image stores it (premultiplied for ARGB): its colour channels are what it shows
// over black.
inline juce::PixelARGB StoredPixel(const juce::Image& image, int x, int y)
{
    const juce::Image::BitmapData data(image, juce::Image::BitmapData::readOnly);
    return *reinterpret_cast<const juce::PixelARGB*>(data.getPixelPointer(x, y));
}

// The largest difference of red, green or blue.
inline int LargestColourDifference(juce::PixelARGB a, juce::PixelARGB b)
{
    return std::max({std::abs(a.getRed() - b.getRed()), std::abs(a.getGreen() - b.getGreen()),
                     std::abs(a.getBlue() - b.getBlue())});
}

// The same for two colours, premultiplied as a pixel holds them.
inline int LargestColourDifference(juce::Colour a, juce::Colour b)
{
    return LargestColourDifference(a.getPixelARGB(), b.getPixelARGB());
}

// The pixels of the image's area within the tolerance of the colour.
inline int PixelsNear(const juce::Image& shown, juce::Rectangle<int> area, juce::Colour colour, int tolerance)
{
    int count = 0;
    const juce::Rectangle<int> inside = area.getIntersection(shown.getBounds());
    for (int y = inside.getY(); y < inside.getBottom(); ++y)
        for (int x = inside.getX(); x < inside.getRight(); ++x)
            count += LargestColourDifference(shown.getPixelAt(x, y), colour) <= tolerance ? 1 : 0;
    return count;
}

// The picture blended over opaque black.
inline juce::Image OverBlack(const juce::Image& picture)
{
    juce::Image shown(juce::Image::ARGB, picture.getWidth(), picture.getHeight(), true);
    juce::Graphics g(shown);
    g.fillAll(juce::Colours::black);
    g.drawImageAt(picture, 0, 0);
    return shown;
}

}  // namespace Velmara::JuceVelmaraLib::Testing
