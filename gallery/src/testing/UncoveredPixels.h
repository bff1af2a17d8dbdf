#pragma once

// Test support of the gallery: whether the display shows a component as it paints itself, nothing
// drawn over it.

#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

namespace Velmara::Gallery::Testing {

// Success when every pixel that the component (with its children) paints opaque, painted alone,
// has that colour in `shown`, the display's picture of the component's area: no sibling or other
// window covers any of it. A component that paints nothing opaque fails.
inline ::testing::AssertionResult ShowsUncovered(juce::Component& component, const juce::Image& shown)
{
    if (!shown.isValid())
        return ::testing::AssertionFailure() << component.getName() << ": the display shows nothing";
    const juce::Image alone = component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f);
    const JuceVelmaraLib::Testing::ImagePixels painted(alone);
    const JuceVelmaraLib::Testing::ImagePixels seen(shown);
    int opaque = 0;
    for (int y = 0; y < alone.getHeight(); ++y)
        for (int x = 0; x < alone.getWidth(); ++x) {
            const juce::Colour own = painted.At(x, y);
            if (!own.isOpaque())
                continue;
            ++opaque;
            if (seen.At(x, y) != own)
                return ::testing::AssertionFailure()
                       << component.getName() << " at " << x << ", " << y << " shows "
                       << seen.At(x, y).toDisplayString(false) << " over its " << own.toDisplayString(false);
        }
    if (opaque == 0)
        return ::testing::AssertionFailure() << component.getName() << " paints nothing opaque";
    return ::testing::AssertionSuccess();
}

}  // namespace Velmara::Gallery::Testing
