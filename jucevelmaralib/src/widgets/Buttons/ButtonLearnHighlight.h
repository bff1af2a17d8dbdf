#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include <optional>

namespace Velmara::JuceVelmaraLib {

// The MIDI-learn highlight of a bound button's main parameter: its colour fills the image's alpha
// mask stretched over the button, or the outline without an image. No parameter, no learn state,
// a hidden or inactive button: nothing is painted.
bool PaintButtonLearnHighlight(juce::Graphics& g, DeclarativeUI::SmartComponent& button,
                               DeclarativeUI::IViewControlled& view, const juce::Image& image,
                               const juce::Path& outline);

// The whole bounds of the button as an outline.
juce::Path WholeBounds(const DeclarativeUI::SmartComponent& button);

}  // namespace Velmara::JuceVelmaraLib
