#pragma once

#include "jucevelmaralib/src/widgets/SampleWidgets/RulerTicks.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Velmara::JuceVelmaraLib {

// The room a ruler gives each label: the width, rounded up, of the largest value (the maximum
// plus 0.25) written with six decimals in the font.
int RulerLabelWidth(const juce::Font& font, float maxValue);

// A tick one pixel wide from the top edge down; nothing when it has no length.
void PaintRulerTick(juce::Graphics& g, int x, int length, juce::Colour colour);

// The tick's value centred in the box, cut with an ellipsis when too long.
void PaintRulerLabel(juce::Graphics& g, double value, juce::Rectangle<int> box, juce::Colour colour);

// The cursor over a ruler: a hand. JUCE's own dragging hand on X11 is decoded from a GIF by a
// loader that reads before its buffer, which ends a sanitized build; the system's hand is used.
juce::MouseCursor RulerCursor();

// The pointer during a drag of a ruler: hidden and not stopped by the screen edges, then shown
// again at a point of the screen.
void HidePointerForDrag(const juce::MouseEvent& e);
void RestorePointerAfterDrag(const juce::MouseEvent& e, juce::Point<int> screenPosition);

}  // namespace Velmara::JuceVelmaraLib
