#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara {

// The USB identification of a model, from the "usb" element of its parameter description.
struct UsbIdentification {
    std::string mVendorId;
    std::string mProductId;
    std::string mSku;
    std::int32_t mVelmaraProductId = 0;
};

// Reads a "velmara-product-id" text: its leading decimal digits, 0 when it has none.
std::int32_t ParseVelmaraProductId(std::string_view text);

// Parameter type codes; while scopes are read, the type of the enclosing scope.
enum class USBParameterType : std::int32_t {
    AudioControl = 0,
    Clock = 1,
    SampleRate = 2,
    Memory = 3,
    Hid = 4,
    Dfu = 5,
    Asio = 6,
    Vendor = 7,
};

// The type named by an interface's "type" keyword ("audio-control", "hid", "DFU", "ASIO").
std::optional<USBParameterType> InterfaceTypeFromKeyword(std::string_view keyword);
// The type named by a parameter's "type" keyword ("audio-control", "clock", "sample-rate",
// "memory", "vendor").
std::optional<USBParameterType> ParameterTypeFromKeyword(std::string_view keyword);

// The address of a device parameter, and the key of the block table.
struct UsbAddress {
    std::int32_t mType = static_cast<std::int32_t>(USBParameterType::AudioControl);
    std::uint32_t mInterfaceId = 0;
    std::uint32_t mEntityId = 0xFFFFFFFFu;  // unit or terminal; -1 when not set
    // HID report id, or memory block / control address (high byte block id or control
    // selector, low byte channel); -1 when not set.
    std::uint32_t mAddress = 0xFFFFFFFFu;
    // Vendor request fields (vendor parameters only).
    std::uint8_t mRequest = 0;
    std::uint16_t mIndex = 0;
    std::uint16_t mValue = 0;
    std::uint8_t mRecipient = 0;  // 0 device, 1 interface, 3 endpoint
};

// Orders addresses by type (signed), interface, entity and address word only; the vendor
// request fields take no part.
struct UsbAddressBlockLess {
    bool operator()(const UsbAddress& a, const UsbAddress& b) const;
};

// Poll dividers of the "poll-frequency" words.
enum PollFrequency : std::uint32_t {
    kPollFastest = 1,
    kPollVeryFast = 2,
    kPollFast = 4,
    kPollNormal = 8,
    kPollSlow = 16,
    kPollSlowest = 32,
};

// The divider of a "poll-frequency" text (null when the attribute is absent: normal). An unknown
// word logs "[XML] Error in poll frequency for node " + nodeName and gives normal.
std::uint32_t ParsePollFrequency(const char* text, std::string_view nodeName);

// A memory or report block of the device.
struct BlockInfo {
    std::uint32_t mSize = 0;  // bits occupied by the items laid out so far
    std::uint32_t mPollFrequency = kPollNormal;
    std::vector<std::uint32_t> mParameterIds;  // in loading order
};

using BlockTable = std::map<UsbAddress, BlockInfo, UsbAddressBlockLess>;

// Value types of the "valtype" attribute.
enum class ValType : std::int32_t {
    Bitfield = 0,
    Value = 1,
    Enum = 2,
    Level = 3,
    String = 4,
    Array = 5,
    None = 6,
};

// The value type of a "valtype" text; null (attribute absent) gives None, an unknown keyword
// gives nothing.
std::optional<ValType> ParseValType(const char* text);

}  // namespace Velmara
