#pragma once

// Test support of the gallery: where a text's ink lies on a picture of the screen.

#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"

#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <utility>
#include <vector>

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

// The middle rows of each run of rows from `top` down that hold ink of the colour (as InkColumns)
// between the columns left and right (excluded): where the lines of a column of labels lie.
inline std::vector<int> InkRowCentres(const juce::Image& shown, juce::Colour colour, int top, int left,
                                      int right)
{
    std::vector<int> centres;
    int runStart = -1;
    for (int y = std::max(top, 0); y <= shown.getHeight(); ++y) {
        const bool ink = y < shown.getHeight() && InkColumns(shown, colour, y, 1, left, right).first < right;
        if (ink && runStart < 0)
            runStart = y;
        if (!ink && runStart >= 0) {
            centres.push_back((runStart + y - 1) / 2);
            runStart = -1;
        }
    }
    return centres;
}

}  // namespace Velmara::Gallery::Testing
