#pragma once

#include "simulator/models/SimBehaviour.h"
#include "simulator/models/Tessaro4Registers.h"

namespace Velmara::Simulator::Tessaro4 {

// The MEM requests of the 0xE504 unit (a MemBehaviour): its register image read in one request from
// entity 76, its meters from entity 75, register writes to entity 79 and mixer gain pairs to entity
// 81 (see docs/simulator.md).
std::optional<USB::DriverStatus> WriteMem(SimUnit& unit, const SimRequest& request);
std::optional<USB::DriverStatus> ReadMem(SimUnit& unit, SimRequest& request, std::uint16_t length,
                                         std::chrono::milliseconds now);

// The unit's image with the clock registers as its clock state shows them.
Image LoadImage(const SimUnit& unit);
void StoreImage(SimUnit& unit, const Image& image);

}  // namespace Velmara::Simulator::Tessaro4
