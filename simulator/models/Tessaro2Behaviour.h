#pragma once

#include "simulator/models/SimBehaviour.h"
#include "simulator/models/Tessaro2State.h"

namespace Velmara::Simulator::Tessaro2 {

// The MEM requests of the 0xE502 unit (a MemBehaviour): its state block read from entity 71,
// meters from 77, name and serial texts and status from 70 and 78, writes to units 70, 72, 76 and
// 80; ADAT-mode and power-mode changes restart the unit (see docs/simulator.md).
std::optional<USB::DriverStatus> WriteMem(SimUnit& unit, const SimRequest& request);
std::optional<USB::DriverStatus> ReadMem(SimUnit& unit, SimRequest& request, std::uint16_t length,
                                         std::chrono::milliseconds now);

StateBlock LoadState(const SimUnit& unit);
void StoreState(SimUnit& unit, const StateBlock& block);
// The unit's ADAT mode (until written, on while the state shows ADAT in or out) and factory test.
UnitSettings LoadSettings(const SimUnit& unit);
// The status block: the stored one, else the unit's rate with the PLL locked while the selected
// clock source has a signal, and the external rate valid when that source is not the internal one.
std::vector<std::uint8_t> Status(const SimUnit& unit);

}  // namespace Velmara::Simulator::Tessaro2
