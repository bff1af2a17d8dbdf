#pragma once

#include "simulator/models/SimBehaviour.h"
#include "simulator/models/Tessaro4Registers.h"

namespace Velmara::Simulator::Tessaro4 {

// The 0xE504 unit: its register image read in one MEM request from entity 76, its meters from
// entity 75, register writes to entity 79 and mixer gain pairs to entity 81 (see docs/simulator.md).
class Behaviour : public SimBehaviour {
public:
    std::optional<USB::DriverStatus> Write(SimUnit& unit, const SimRequest& request) const override;
    std::optional<USB::DriverStatus> Read(SimUnit& unit, SimRequest& request, std::uint16_t length,
                                          std::chrono::milliseconds now) const override;
};

// Where the unit keeps a block in the simulator's memory.
MemoryKey BlockKey(std::uint8_t entity, std::uint16_t address);
// The unit's image with the clock registers as its clock state shows them.
Image LoadImage(SimUnit& unit);
void StoreImage(SimUnit& unit, const Image& image);
// The 48 meter words: those a test stored, else levels that move with the time.
MeterWords Meters(const SimUnit& unit, std::chrono::milliseconds now);

}  // namespace Velmara::Simulator::Tessaro4
