#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct libusb_config_descriptor;

namespace Velmara::USB {

struct DescriptorBase {
    virtual ~DescriptorBase() = default;

    std::uint8_t bLength = 0;
    std::uint8_t bDescriptorType = 0;
    // Class-specific descriptors that follow this one.
    std::vector<std::uint8_t> extra;
};

struct EndpointDescriptor : DescriptorBase {
    std::uint8_t bEndpointAddress = 0;
    std::uint8_t bmAttributes = 0;
    std::uint16_t wMaxPacketSize = 0;
    std::uint8_t bInterval = 0;
    std::uint8_t bRefresh = 0;
    std::uint8_t bSynchAddress = 0;
};

struct InterfaceDescriptor : DescriptorBase {
    std::uint8_t bInterfaceNumber = 0;
    std::uint8_t bAlternateSetting = 0;
    std::uint8_t bNumEndpoints = 0;
    std::uint8_t bInterfaceClass = 0;
    std::uint8_t bInterfaceSubClass = 0;
    std::uint8_t bInterfaceProtocol = 0;
    std::uint8_t iInterface = 0;
    std::vector<EndpointDescriptor> endpoints;
};

struct ConfigDescriptor : DescriptorBase {
    std::uint16_t wTotalLength = 0;
    std::uint8_t bNumInterfaces = 0;
    std::uint8_t bConfigurationValue = 0;
    std::uint8_t iConfiguration = 0;
    std::uint8_t bmAttributes = 0;
    std::uint8_t MaxPower = 0;
    // One entry per interface, each with its alternate settings in descriptor order.
    std::vector<std::vector<InterfaceDescriptor>> interfaces;
};

// Copies libusb's parsed configuration into the model.
ConfigDescriptor ToConfigDescriptor(const libusb_config_descriptor& source);

// Parses raw configuration-descriptor bytes (as a device sends them). Empty when the bytes are not
// a well-formed configuration: a header too short, a descriptor that overruns the data, or fewer
// interfaces than announced. Interfaces are grouped by bInterfaceNumber in order of first
// appearance; descriptors of unknown type become the extra bytes of the one before.
std::optional<ConfigDescriptor> ParseConfigDescriptor(const std::uint8_t* data, std::size_t length);

// The UTF-16 code units of a string descriptor of `length` bytes: the little-endian pairs after
// its two header bytes (an odd last byte is left out).
std::u16string StringDescriptorUnits(const std::uint8_t* descriptor, std::size_t length);

}  // namespace Velmara::USB
