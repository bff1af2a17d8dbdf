#pragma once

#include "simulator/src/SimRequestLog.h"
#include "simulator/src/SimUnit.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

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

// A model that answers MEM requests only: every other request goes to the generic memory, and a
// successful read is cut to the length asked for. The model's functions see MEM requests only.
class MemBehaviour final : public SimBehaviour {
public:
    using Writer = std::optional<USB::DriverStatus> (*)(SimUnit& unit, const SimRequest& request);
    using Reader = std::optional<USB::DriverStatus> (*)(SimUnit& unit, SimRequest& request,
                                                        std::uint16_t length, std::chrono::milliseconds now);

    MemBehaviour(Writer write, Reader read) : mWrite(write), mRead(read) {}

    std::optional<USB::DriverStatus> Write(SimUnit& unit, const SimRequest& request) const override;
    std::optional<USB::DriverStatus> Read(SimUnit& unit, SimRequest& request, std::uint16_t length,
                                          std::chrono::milliseconds now) const override;

private:
    Writer mWrite;
    Reader mRead;
};

// Where a unit keeps a MEM block of an entity in the simulator's memory.
MemoryKey BlockKey(std::uint8_t entity, std::uint16_t address);

// The behaviour of a model name of the units file, or null when the generic memory answers all.
const SimBehaviour* FindBehaviour(std::string_view model);

}  // namespace Velmara::Simulator
