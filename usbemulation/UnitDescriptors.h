#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::UsbEmulation {

// Whether a unit runs its application or waits for firmware in DFU mode.
enum class UnitMode { Application, Dfu };

// The USB descriptors of one emulated device of the family: what sysfs and the standard
// GET_DESCRIPTOR requests show.
struct UnitDescriptors {
    std::vector<std::uint8_t> device;         // the 18-byte device descriptor
    std::vector<std::uint8_t> configuration;  // configuration 1 with its interfaces, wTotalLength bytes
    std::map<std::uint8_t, std::u16string> strings;  // by index: 1 manufacturer, 2 product, 3 serial

    // The sysfs "descriptors" attribute (and what a read of the usbfs node gives): the device
    // descriptor, then the configuration.
    std::vector<std::uint8_t> Sysfs() const;
    // The descriptor a GET_DESCRIPTOR (wValue type << 8 | index) answers; nothing for an unknown one.
    std::optional<std::vector<std::uint8_t>> Find(std::uint16_t wValue) const;
};

// The bytes every DFU transfer block carries at most, as the DFU functional descriptor says.
inline constexpr std::uint16_t DfuTransferSize = 64;

// A device of the family: vendor 0x7E55, the product id, "Velmara", the product text and the serial.
// In application mode an audio unit has its audio-control (0), audio-streaming (1) and DFU (2)
// interfaces; the rack's communication device (0xE521) one vendor interface; in DFU mode a unit
// has its DFU interface only.
UnitDescriptors MakeUnitDescriptors(std::uint16_t productId, const std::string& productText,
                                    const std::string& serial, UnitMode mode);

}  // namespace Velmara::UsbEmulation
