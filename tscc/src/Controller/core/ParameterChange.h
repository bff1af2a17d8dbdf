#pragma once

#include <cstdint>
#include <string>

namespace Velmara::Tessaro {

// Ids below this one are application parameters ("BASE_" names).
inline constexpr std::int32_t kImportSentinelParameterId = 99;
// Ids from this one on are device parameters.
inline constexpr std::int32_t kFirstDeviceParameterIdOfRoute = 100;

// One change waiting for the device.
struct ParameterChangeRecord {
    std::int32_t id = 0;
    float value = 0.0f;  // normalised
    std::string text;    // empty for numeric parameters
};

enum class ParameterRoute {
    Application,     // the controller's own handler, at once
    ImportSentinel,  // queued behind the imported values
    Device,          // queued for the state controller
};

constexpr ParameterRoute RouteOfParameter(std::int32_t id)
{
    if (id < kImportSentinelParameterId)
        return ParameterRoute::Application;
    if (id == kImportSentinelParameterId)
        return ParameterRoute::ImportSentinel;
    return ParameterRoute::Device;
}

}  // namespace Velmara::Tessaro
