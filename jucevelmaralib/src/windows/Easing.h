#pragma once

#include <string>

namespace Velmara::JuceVelmaraLib {

// The easing curves of animations by index: "Linear" 0, "InQuad" 1, "OutQuad" 2, "InOutQuad" 3,
// "InCubic" 4, "OutCubic" 5, "InOutCubic" 6, "InSine" 7, "OutSine" 8, "InOutSine" 9. An unknown
// name throws CException.
int ParseEasingType(const std::string& name);
// The curve at t in 0..1 (t is clamped); an unknown index is linear.
float ApplyEasing(int index, float t);

}  // namespace Velmara::JuceVelmaraLib
