#pragma once

#include "simulator/src/Simulator.h"
#include "usbemulation/UsbfsNode.h"

#include <optional>

namespace Velmara::UsbEmulation {

// The audio-class clock entity (40) of a unit's audio-control interface, answered from the
// simulator's clock: RANGE of the sampling frequency lists the unit's rates (one sub-range per
// rate), CUR reads or sets the rate, CUR of the validity control reads it. Nothing for a request
// to another entity.
std::optional<ControlReply> AnswerClockRequest(Simulator::Simulator& sim, USB::DriverHandle handle,
                                               const ControlSetup& setup,
                                               const std::vector<std::uint8_t>& out);

}  // namespace Velmara::UsbEmulation
