#pragma once

// The shapes of the grain and trance-gate screens, as plain functions: the value at x (0 .. 1
// across the drawn width) of a shape bent by the amount p (0 .. 1). g is 1 - x.

#include <optional>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Nine grain windows: 0 a ramp up then down, 1 a trapezoid, 2 a raised-cosine edged window, 3 a
// gaussian, 4 a sinc (values below 0), 5 and 6 exponential rises and falls, 7 and 8 a quick attack
// with an exponential release; any other shape 0.
float GrainShapeValue(int shape, float p, float x);

// Five gate steps: 0 a ramp up then down, 1 and 2 exponential falls and rises (straight at
// p 0.5), 3 a trapezoid, 4 a pulse over the first columns of the drawn width; any other shape 0.
float TranceGateShapeValue(int shape, float p, float x, int column, float drawnWidth);

// The "shape-order" text: shape numbers separated by ","; none when it has no item, more than
// `maximum` items or an item that is not a decimal integer.
std::optional<std::vector<int>> ParseShapeOrder(std::string_view text, std::size_t maximum);

}  // namespace Velmara::JuceVelmaraLib
