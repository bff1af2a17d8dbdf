#pragma once

#include "velmarausblib/src/UsbTypes.h"

#include <cstdint>

namespace Velmara::USB {

// A status of the audio driver's API: 0 for success, else a driver code.
using DriverStatus = std::uint32_t;

namespace DriverCode {
constexpr DriverStatus Success = 0;
constexpr DriverStatus GenericError = 0xEE000001;
constexpr DriverStatus Timeout = 0xEE000003;
constexpr DriverStatus ResourceInUse = 0xEE000006;
constexpr DriverStatus Busy = 0xEE000007;
constexpr DriverStatus OutOfMemory = 0xEE000020;
constexpr DriverStatus NotSupported = 0xEE000030;
constexpr DriverStatus NotAllowed = 0xEE000032;
constexpr DriverStatus InvalidParameter = 0xEE000041;
constexpr DriverStatus InvalidParameterLast = 0xEE000047;
// Frequent "nothing" answers; translated without a log line.
constexpr DriverStatus InvalidHandle = 0xEE000048;
constexpr DriverStatus NoData = 0xEE000049;
constexpr DriverStatus DeviceGone = 0xEE000071;
constexpr DriverStatus NoNotification = 0xEF000011;

constexpr DriverStatus ApiVersionMismatch = 0xEE000060;
constexpr DriverStatus BadResponse = 0xEE000064;
constexpr DriverStatus NoDevice = 0xEE000070;
constexpr DriverStatus EntityNotFound = 0xEE000081;
constexpr DriverStatus InvalidLength = 0xEE000084;
constexpr DriverStatus DeviceInUse = 0xEE001001;
}  // namespace DriverCode

// The device status a driver status stands for.
DeviceStatus DriverStatusToDeviceStatus(DriverStatus status);

// True for the failures the back end answers in frequent "nothing" cases; they are not logged.
bool IsQuietDriverStatus(DriverStatus status);

}  // namespace Velmara::USB
