#pragma once

#include <libusb-1.0/libusb.h>

#include <cstdint>
#include <string>

namespace Velmara::USB {

class ILibusb;

namespace Platform {

// The uid of a unit reached over libusb: "USB\vid_7e55&pid_e502\<SERIAL>" with the serial number
// upper-cased, the same text across runs and re-plugs. The serial is read over the given open
// handle, else over a handle opened for the read; a unit that cannot be opened (no permission)
// or has no serial is named by its bus and port path instead ("USB\vid_7e55&pid_e502\1-2.3").
std::string LibusbUnitUid(ILibusb& lib, libusb_device* device, libusb_device_handle* handle = nullptr);

// The ASCII text of a string descriptor; empty for index 0 or when it cannot be read.
std::string AsciiStringDescriptor(ILibusb& lib, libusb_device_handle* handle, std::uint8_t index);

}  // namespace Platform
}  // namespace Velmara::USB
