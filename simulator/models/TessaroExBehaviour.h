#pragma once

#include "simulator/models/SimBehaviour.h"
#include "simulator/models/TessaroExImage.h"

namespace Velmara::Simulator::TessaroEx {

// The 0xE50E unit: its parameter image read in three parts from entity 13, its meters from entity
// 17 and single writes to entity 10; a write to the device mode restarts the unit (see
// docs/simulator.md).
class Behaviour : public SimBehaviour {
public:
    std::optional<USB::DriverStatus> Write(SimUnit& unit, const SimRequest& request) const override;
    std::optional<USB::DriverStatus> Read(SimUnit& unit, SimRequest& request, std::uint16_t length,
                                          std::chrono::milliseconds now) const override;
};

MemoryKey BlockKey(std::uint8_t entity, std::uint16_t address);
Image LoadImage(const SimUnit& unit);
void StoreImage(SimUnit& unit, const Image& image);
// The meter words a test stored, else levels that move with the time.
MeterWords Meters(const SimUnit& unit, std::chrono::milliseconds now);

}  // namespace Velmara::Simulator::TessaroEx
