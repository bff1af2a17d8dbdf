#pragma once

#include "simulator/src/SimRequestLog.h"
#include "simulator/src/SimUnit.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace Velmara::Simulator {

// The requests a model answers from its own device-side layout (register images, meters) rather
// than from the simulator's generic memory. The unit's state stays in the SimUnit, so one
// behaviour object serves every unit of its model; calls come under the simulator's lock.
class SimBehaviour {
public:
    virtual ~SimBehaviour() = default;

    // An OUT transfer whose bytes are in request.data: the status, or nothing when the generic
    // memory is to store it.
    virtual std::optional<USB::DriverStatus> Write(SimUnit& unit, const SimRequest& request) const = 0;
    // An IN transfer of length bytes: fills request.data and answers the status, or nothing when
    // the generic memory is to answer.
    virtual std::optional<USB::DriverStatus> Read(SimUnit& unit, SimRequest& request, std::uint16_t length,
                                                  std::chrono::milliseconds now) const = 0;
};

// The behaviour of a model name of the units file, or null when the generic memory answers all.
const SimBehaviour* FindBehaviour(std::string_view model);

}  // namespace Velmara::Simulator
