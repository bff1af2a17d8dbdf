#pragma once

#include <cstdint>
#include <string>

namespace Velmara::USB {

// The driver's instance identifier of a device, "USB\VID_7E55&PID_E504\<serial in upper case>";
// every back end and hot-plug source gives a unit's uid in this one form.
std::string DriverInstanceId(std::uint16_t vendorId, std::uint16_t productId, const std::string& serial);

}  // namespace Velmara::USB
