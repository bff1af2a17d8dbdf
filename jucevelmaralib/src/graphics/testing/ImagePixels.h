#pragma once

// Test support: an image's pixels read through one bitmap access, for loops over many pixels
// (juce::Image::getPixelAt makes a bitmap access of its own for every pixel).

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace Velmara::JuceVelmaraLib::Testing {

class ImagePixels {
public:
    explicit ImagePixels(const juce::Image& image)
    {
        if (image.isValid())
            mData.emplace(image, juce::Image::BitmapData::readOnly);
    }

    // The pixel's colour; transparent black off the image or on a null image, as
    // juce::Image::getPixelAt gives it.
    juce::Colour At(int x, int y) const
    {
        return mData && juce::isPositiveAndBelow(x, mData->width) &&
                       juce::isPositiveAndBelow(y, mData->height)
                   ? mData->getPixelColour(x, y)
                   : juce::Colour();
    }

private:
    std::optional<juce::Image::BitmapData> mData;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
