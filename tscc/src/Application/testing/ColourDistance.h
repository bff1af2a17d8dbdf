#pragma once

// Test support: how far apart two colours of the screen are.

#include <juce_graphics/juce_graphics.h>

#include <cstdlib>

namespace Velmara::Tessaro::Testing {

// The distance of two colours, summed over red, green and blue.
inline int ColourDistance(juce::Colour a, juce::Colour b)
{
    return std::abs(a.getRed() - b.getRed()) + std::abs(a.getGreen() - b.getGreen()) +
           std::abs(a.getBlue() - b.getBlue());
}

}  // namespace Velmara::Tessaro::Testing
