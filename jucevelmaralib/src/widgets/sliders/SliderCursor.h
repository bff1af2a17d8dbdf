#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

namespace Velmara::JuceVelmaraLib {

// The cursor of the kinds dragged up and down over their whole area: the normal cursor while the
// slider is disabled (itself or through a parent) and does not react to the mouse then, else the
// up-down resize cursor.
inline void ApplyValueDragCursor(DeclarativeUI::SmartComponent& slider)
{
    const bool disabled = slider.IsDisabled() && !slider.ReactsToMouseWhenDisabled();
    slider.setMouseCursor(disabled ? juce::MouseCursor::NormalCursor : juce::MouseCursor::UpDownResizeCursor);
}

}  // namespace Velmara::JuceVelmaraLib
