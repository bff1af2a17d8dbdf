#pragma once

#include "simulator/models/SimBehaviour.h"
#include "simulator/models/TessaroExImage.h"

namespace Velmara::Simulator::TessaroEx {

// The MEM requests of the 0xE50E unit (a MemBehaviour): its parameter image read in three parts
// from entity 13, its meters from entity 17 and single writes to entity 10; a write to the device
// mode restarts the unit (see docs/simulator.md).
std::optional<USB::DriverStatus> WriteMem(SimUnit& unit, const SimRequest& request);
std::optional<USB::DriverStatus> ReadMem(SimUnit& unit, SimRequest& request, std::uint16_t length,
                                         std::chrono::milliseconds now);

Image LoadImage(const SimUnit& unit);
void StoreImage(SimUnit& unit, const Image& image);

}  // namespace Velmara::Simulator::TessaroEx
