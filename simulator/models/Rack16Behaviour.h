#pragma once

#include "simulator/models/SimBehaviour.h"

namespace Velmara::Simulator::Rack16 {

// The vendor requests of the rack (0xE520 and its communication device 0xE521, one unit): the state
// protocol over its four records, presets, meters and the screen's description; other requests
// (the screen's pages among them) go to the generic memory. See docs/simulator.md.
class RackBehaviour final : public SimBehaviour {
public:
    std::optional<USB::DriverStatus> Write(SimUnit& unit, const SimRequest& request) const override;
    std::optional<USB::DriverStatus> Read(SimUnit& unit, SimRequest& request, std::uint16_t length,
                                          std::chrono::milliseconds now) const override;
};

}  // namespace Velmara::Simulator::Rack16
