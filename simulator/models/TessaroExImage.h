#pragma once

#include "velmarausblib/src/driverapi/DriverStatus.h"
#include "velmarausblib/src/protocol/TessaroExProtocol.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The device side of the 0xE50E unit: its parameter image of 133 words and how the unit addresses
// it (word address, and a sub-index that picks a bit of a bit field or an element of an array).
namespace Velmara::Simulator::TessaroEx {

using USB::Protocol::TessaroEx::DeviceModeAddress;
using USB::Protocol::TessaroEx::DeviceNameAddress;
using USB::Protocol::TessaroEx::ImageBytes;
using USB::Protocol::TessaroEx::ImageEntity;
using USB::Protocol::TessaroEx::MeterAddress;
using USB::Protocol::TessaroEx::MeterBytes;
using USB::Protocol::TessaroEx::MeterCount;
using USB::Protocol::TessaroEx::MeterEntity;
using USB::Protocol::TessaroEx::TextBytes;
using USB::Protocol::TessaroEx::WordCount;
using USB::Protocol::TessaroEx::WriteEntity;
// Where the unit keeps its whole image (the address of the read of part 2).
constexpr std::uint16_t ImageAddress = USB::Protocol::TessaroEx::WholePart;

using Image = std::array<std::uint16_t, WordCount>;
using MeterWords = std::array<std::int32_t, MeterCount>;

enum class Shape {
    None,   // not addressable
    Word,   // one word, sub-index 0
    Bits,   // a bit field of `size` bits; the sub-index is the bit
    Array,  // `size` words; the sub-index s is word address + s
    Text,   // 16 bytes over eight words, sub-index 0
};

struct Layout {
    Shape shape = Shape::None;
    std::uint16_t size = 0;
};

Layout LayoutOf(std::uint16_t address);

// The value at an address and sub-index (a bit reads as 0 or 1); nothing when not addressable.
std::optional<std::uint16_t> ReadValue(const Image& image, std::uint16_t address, std::uint16_t sub);
// Sets the value (a bit from value != 0); false when not addressable.
bool SetValue(Image& image, std::uint16_t address, std::uint16_t sub, std::uint16_t value);

// A MEM read of entity 10 at an address and sub-index: the 16 bytes of a text, else the value as a
// little-endian word; nothing when not addressable.
std::optional<std::vector<std::uint8_t>> ReadBytes(const Image& image, std::uint16_t address,
                                                   std::uint16_t sub);

// A MEM write to entity 10 with the word address as control selector and the sub-index as channel.
USB::DriverStatus ApplyWrite(Image& image, std::uint16_t address, std::uint16_t sub,
                             const std::vector<std::uint8_t>& payload);

// The bytes of an image part as the unit sends them: 0 the inputs (bytes 6-61), 1 the rest
// (bytes 62-265), 2 the whole image; nothing for another part.
std::optional<std::vector<std::uint8_t>> PartBytes(const Image& image, std::uint16_t part);

// A unit fresh from the factory, named name.
Image DefaultImage(std::string_view name);

}  // namespace Velmara::Simulator::TessaroEx
