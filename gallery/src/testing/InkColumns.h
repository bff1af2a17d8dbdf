#pragma once

// Test support of the gallery: where a text's ink lies on a picture of the screen.

#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <utility>

namespace Velmara::Gallery::Testing {

// The columns [first, last] of the ink in the rows [top, top + height) between the columns left and
// right (excluded): pixels near the colour (the largest of the red, green and blue differences at
// most 48); none (first > last) when the rows hold none.
inline std::pair<int, int> InkColumns(const juce::Image& shown, juce::Colour colour, int top, int height,
                                      int left, int right)
{
    const JuceVelmaraLib::Testing::ImagePixels pixels(shown);
    std::pair<int, int> ink{right, -1};
    for (int y = std::max(top, 0); y < std::min(top + height, shown.getHeight()); ++y)
        for (int x = std::max(left, 0); x < std::min(right, shown.getWidth()); ++x)
            if (JuceVelmaraLib::Testing::LargestColourDifference(pixels.At(x, y).getPixelARGB(),
                                                                 colour.getPixelARGB()) <= 48)
                ink = {std::min(ink.first, x), std::max(ink.second, x)};
    return ink;
}

}  // namespace Velmara::Gallery::Testing
