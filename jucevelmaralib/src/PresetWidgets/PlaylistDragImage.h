#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

namespace Velmara::JuceVelmaraLib {

// The image of dragged rows: the rows painted one under the other in the given order, as wide as
// the first, at 70 % opacity.
juce::Image MakeDragImage(const std::vector<juce::Component*>& rows);

}  // namespace Velmara::JuceVelmaraLib
