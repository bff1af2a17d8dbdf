#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Velmara::Simulator {

// The identity of a model of the family as the simulator presents it.
struct SimModel {
    std::string_view name;         // as in the units file
    std::uint16_t productId;       // the unit's (audio) device
    std::uint16_t commProductId;   // the second USB device of the unit (its communication interface), or 0
    std::string_view productText;  // the product string of the device properties
    std::uint32_t flags;           // driver device-property flags
    std::size_t meterCount;        // words of its meter block; 0 where the simulator has none
    std::span<const std::uint32_t> sampleRates;  // the rates it runs at, in Hz, rising
};

// The model of a name, or nothing.
std::optional<SimModel> FindModel(std::string_view name);

// The names of all models, separated by ", ".
std::string ModelNames();

// The rates, separated by ", ".
std::string RateNames(std::span<const std::uint32_t> rates);

// The driver's instance identifier of a device, "USB\VID_7E55&PID_E504\<serial in upper case>";
// the hot-plug source reports the same text as the device's uid.
std::string InstanceId(std::uint16_t vendorId, std::uint16_t productId, const std::string& serial);

}  // namespace Velmara::Simulator
