#pragma once

#include <cstdint>

namespace Velmara {

// Levels in dB as signed 8.8 fixed-point words (1/256 dB per step).

// level x 256 truncated and limited to the 16-bit range; minus infinity gives -32768 when
// minusInfinityIsMinimum is set, else 0; plus infinity saturates at 32767; NaN gives -32768.
std::int16_t DbToFixed8_8(float levelDb, bool minusInfinityIsMinimum);

// The level of a word, limited to [minimum, maximum].
float Fixed8_8ToDb(std::int16_t word, float minimum, float maximum);

}  // namespace Velmara
