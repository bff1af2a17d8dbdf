#pragma once

#include <cstdint>

namespace Velmara::JuceVelmaraLib {

// The alpha of vertical grid line `line` of `divisions` in a grid of `alpha`: full up to 11
// divisions; above that full on the beats (every 3rd of 12, every 4th of 16, every 8th
// otherwise), 67.5 % on the other 4ths of 32, else 35 %. Rounded, at most 255.
std::uint8_t VerticalGridLineAlpha(unsigned divisions, unsigned line, std::uint8_t alpha);
// Inner horizontal lines are at 35 % of the grid alpha.
std::uint8_t HorizontalGridLineAlpha(std::uint8_t alpha);

}  // namespace Velmara::JuceVelmaraLib
