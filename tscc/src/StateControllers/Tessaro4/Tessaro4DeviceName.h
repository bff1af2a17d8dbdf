#pragma once

#include <string>

namespace Velmara::TessaroLib {
class LegacyDevice;
}

namespace Velmara::Tessaro::TS4 {

// How long the device list waits for a unit's name. The list is built on the thread that reacts
// to units coming and going, so a unit that does not answer must not hold it for long.
constexpr unsigned int kDeviceNameReadTimeoutMs = 1000;

// The name the unit keeps in registers 342-349, up to its first zero byte; empty when the read
// fails (the list then shows the serial number).
std::string ReadDeviceName(TessaroLib::LegacyDevice& device);

}  // namespace Velmara::Tessaro::TS4
