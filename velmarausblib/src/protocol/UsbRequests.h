#pragma once

#include <cstdint>

// The setup packet of a USB control request and the standard requests the library sends.
namespace Velmara::USB::Protocol {

// Bit 7 of bmRequestType and of an endpoint address: device to host.
constexpr std::uint8_t DirectionIn = 0x80;

namespace RequestType {
constexpr std::uint8_t TypeMask = 0x60;
constexpr std::uint8_t TypeClass = 0x20;
constexpr std::uint8_t TypeVendor = 0x40;
constexpr std::uint8_t RecipientMask = 0x1F;
constexpr std::uint8_t RecipientDevice = 0x00;
constexpr std::uint8_t RecipientInterface = 0x01;

constexpr std::uint8_t ClassOut = TypeClass | RecipientInterface;  // 0x21
constexpr std::uint8_t ClassIn = DirectionIn | ClassOut;           // 0xA1
constexpr std::uint8_t VendorOut = TypeVendor;                     // 0x40, recipient added by the caller
constexpr std::uint8_t VendorIn = DirectionIn | VendorOut;         // 0xC0
constexpr std::uint8_t StandardIn = DirectionIn;                   // 0x80, to the device
constexpr std::uint8_t StandardInInterface = DirectionIn | RecipientInterface;  // 0x81
}  // namespace RequestType

namespace StandardRequest {
constexpr std::uint8_t GetDescriptor = 6;
constexpr std::uint8_t GetInterface = 10;
}  // namespace StandardRequest

namespace DescriptorType {
constexpr std::uint8_t Configuration = 2;
constexpr std::uint8_t String = 3;
}  // namespace DescriptorType

// wValue of GET_DESCRIPTOR: the descriptor type in the high byte, its index in the low one.
constexpr std::uint16_t DescriptorValue(std::uint8_t type, std::uint8_t index)
{
    return static_cast<std::uint16_t>((type << 8) | index);
}

// The language of the string descriptors the library reads.
constexpr std::uint16_t EnglishLanguage = 0x0409;

}  // namespace Velmara::USB::Protocol
