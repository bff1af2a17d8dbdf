#pragma once

#include <cstdint>

// Interface class and subclass codes of the interface descriptors the family's units offer.
namespace Velmara::USB::Protocol::InterfaceClass {

constexpr std::uint8_t Audio = 0x01;
constexpr std::uint8_t AudioControlSubClass = 0x01;
constexpr std::uint8_t AudioStreamingSubClass = 0x02;
constexpr std::uint8_t Dfu = 0xFE;  // application specific
constexpr std::uint8_t DfuSubClass = 0x01;
constexpr std::uint8_t VendorSpecific = 0xFF;
// Subclasses (and protocol) of the vendor-specific data interfaces.
constexpr std::uint8_t CollageDataSubClass = 0x00;
constexpr std::uint8_t ProtoxydeDataSubClass = 0x01;
constexpr std::uint8_t LoaderSubClass = 0x06;
constexpr std::uint8_t LoaderProtocol = 0x05;

}  // namespace Velmara::USB::Protocol::InterfaceClass
