#pragma once

#include <string_view>

namespace Velmara::JuceVelmaraLib {

// The 31 easing curves of animations by index, in single precision: "Linear" 0, "InQuad" 1,
// "OutQuad" 2, "InOutQuad" 3, "InCubic" 4, "OutCubic" 5, "InOutCubic" 6, "InQuart" 7, "OutQuart" 8,
// "InOutQuart" 9, "InQuint" 10, "OutQuint" 11, "InOutQuint" 12, "SineEaseIn" 13, "SineEaseOut" 14,
// "SineEaseInOut" 15, "CircularEaseIn" 16, "CircularEaseOut" 17, "CircularEaseInOut" 18,
// "ExponentialEaseIn" 19, "ExponentialEaseOut" 20, "ExponentialEaseInOut" 21, "ElasticEaseIn" 22,
// "ElasticEaseOut" 23, "ElasticEaseInOut" 24, "BackEaseIn" 25, "BackEaseOut" 26,
// "BackEaseInOut" 27, "BounceEaseIn" 28, "BounceEaseOut" 29, "BounceEaseInOut" 30.
using EasingType = int;

// The index of the curve named exactly `name` (case-sensitive); an unknown or empty name is 0.
EasingType ParseEasingType(std::string_view name);
// Curve `type` at `p`; `p` is not clamped (curves may overshoot) and a type outside 0..30 returns
// `p`. Allocates nothing and keeps no state.
float ApplyEasing(EasingType type, float p);

}  // namespace Velmara::JuceVelmaraLib
