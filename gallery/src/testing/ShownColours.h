#pragma once

// Test support of the gallery: the colour the display shows at a point of a component, and a check
// that waits until it shows a colour there.

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

namespace Velmara::Gallery::Testing {

// What the display shows at the point of the component; transparent when it cannot tell.
inline juce::Colour ShownColourAt(const JuceVelmaraLib::Testing::ScreenPixels& screen,
                                  const juce::Component& component, juce::Point<int> at)
{
    return JuceVelmaraLib::Testing::ShownAt(screen, component, at).value_or(juce::Colours::transparentBlack);
}

// Whether the display shows the colour (within the tolerance) at the point of the component, once
// it has drawn it (the message loop pumped meanwhile, for at most 30 s).
inline ::testing::AssertionResult ShowsColourAt(const JuceVelmaraLib::Testing::ScreenPixels& screen,
                                                const juce::Component& component, juce::Point<int> at,
                                                juce::Colour colour, int tolerance)
{
    juce::Colour shown;
    if (JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
            shown = ShownColourAt(screen, component, at);
            return JuceVelmaraLib::Testing::LargestColourDifference(shown, colour) <= tolerance;
        }))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << component.getName() << " shows " << shown.toDisplayString(true) << " at " << at.toString()
           << ", not " << colour.toDisplayString(true);
}

}  // namespace Velmara::Gallery::Testing
