#pragma once

#include "simulator/src/SimUnit.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

// The meter blocks of the simulated models: what count meters show at the simulator's time. A unit
// with the units file's "meters" list shows its signals on the listed channels and silence on the
// others; a unit without one shows meters that swing between silence and half scale, each with a
// period of its own. A level becomes its word rounded down (so a level below one step reads 0),
// and a level of 1.0 the word of full scale, or the largest word where that does not fit.
namespace Velmara::Simulator {

// The little-endian bytes of count signed 32-bit meter words, a level of 1.0 being 2^31 in steps
// of 2^8 (full scale reads 0x7FFFFF00): the words stored under the key (0 where the stored bytes
// do not reach), else the unit's levels.
std::vector<std::uint8_t> Int32MeterBytes(const SimUnit& unit, const MemoryKey& key, std::size_t count,
                                          std::chrono::milliseconds now);

// The little-endian bytes of count unsigned 16-bit meter words of the unit's levels, a level of 1.0
// being fullScale (at most 65535).
std::vector<std::uint8_t> Word16MeterBytes(const SimUnit& unit, std::size_t count, std::uint16_t fullScale,
                                           std::chrono::milliseconds now);

}  // namespace Velmara::Simulator
