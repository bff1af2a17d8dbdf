/*
 * Builds a unit's uid from its ids and serial: 0x7E55, 0xE504 and "ab1" give
 * "USB\VID_7E55&PID_E504\AB1".
 */
#include "velmarausblib/src/driverapi/InstanceId.h"

#include <cctype>
#include <cstdio>

namespace Velmara::USB {

std::string DriverInstanceId(std::uint16_t vendorId, std::uint16_t productId, const std::string& serial)
{
    char prefix[32];
    std::snprintf(prefix, sizeof(prefix), "USB\\VID_%04X&PID_%04X\\", vendorId, productId);
    std::string id(prefix);
    // The cast to unsigned char keeps bytes above 127 from reaching toupper as negative values,
    // which is undefined.
    for (char c : serial)
        id += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return id;
}

}  // namespace Velmara::USB
