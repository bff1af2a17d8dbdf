#pragma once

// Test support: whether the display shows a component as it paints itself.

#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"
#include "tscc/src/Application/testing/ColourDistance.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace Velmara::Tessaro::Testing {

// The share of the component's opaque painted pixels that the display shows otherwise (a colour
// distance above 48); 1 when the display shows none of it, or nothing is opaque.
inline double MismatchOnScreen(const JuceVelmaraLib::Testing::ScreenPixels& screen,
                               juce::Component& component)
{
    const juce::Image shown = screen.Grab(component);
    const juce::Image painted = component.createComponentSnapshot(component.getLocalBounds(), true, 1.0f);
    if (!shown.isValid() || shown.getBounds() != painted.getBounds())
        return 1.0;
    const JuceVelmaraLib::Testing::ImagePixels paintedPixels(painted);
    const JuceVelmaraLib::Testing::ImagePixels shownPixels(shown);
    int compared = 0;
    int differing = 0;
    for (int y = 0; y < painted.getHeight(); ++y)
        for (int x = 0; x < painted.getWidth(); ++x) {
            const juce::Colour expected = paintedPixels.At(x, y);
            if (expected.getAlpha() != 255)
                continue;
            ++compared;
            if (ColourDistance(expected, shownPixels.At(x, y)) > 48)
                ++differing;
        }
    return compared == 0 ? 1.0 : static_cast<double>(differing) / compared;
}

// Whether the display shows each component as it paints (at most 0.5 % of it otherwise).
inline bool ShownAsPainted(const JuceVelmaraLib::Testing::ScreenPixels& screen,
                           const std::vector<juce::Component*>& components)
{
    return std::all_of(components.begin(), components.end(), [&](juce::Component* component) {
        return MismatchOnScreen(screen, *component) <= 0.005;
    });
}

// "<name>: <share>; " of each component, for a failure's message.
inline std::string MismatchesOnScreen(const JuceVelmaraLib::Testing::ScreenPixels& screen,
                                      const std::vector<juce::Component*>& components)
{
    std::ostringstream text;
    for (juce::Component* component : components)
        text << component->getName() << ": " << MismatchOnScreen(screen, *component) << "; ";
    return text.str();
}

}  // namespace Velmara::Tessaro::Testing
