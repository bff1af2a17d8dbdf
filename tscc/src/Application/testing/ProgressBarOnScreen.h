#pragma once

// Test support: how much of a progress bar the display shows filled.

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "tscc/src/Application/testing/ColourDistance.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::Tessaro::Testing {

// The columns of the bar's middle row that the display shows in the fill colour (a colour distance
// of at most 48): 0 for an empty bar, about its width for a full one; -1 when the display shows
// no picture of it.
inline int FilledColumnsOnScreen(const JuceVelmaraLib::Testing::ScreenPixels& screen, juce::Component& bar,
                                 juce::Colour fill)
{
    const juce::Image shown = screen.Grab(bar);
    if (!shown.isValid() || shown.getWidth() == 0)
        return -1;
    int filled = 0;
    for (int x = 0; x < shown.getWidth(); ++x)
        if (ColourDistance(shown.getPixelAt(x, shown.getHeight() / 2), fill) <= 48)
            ++filled;
    return filled;
}

}  // namespace Velmara::Tessaro::Testing
