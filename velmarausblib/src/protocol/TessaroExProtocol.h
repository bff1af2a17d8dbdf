#pragma once

#include <cstddef>
#include <cstdint>

// How the 0xE50E unit is addressed: a 133-word parameter image read in parts, writes word by word
// with the word address as control selector and the sub-index as channel, and the meters.
namespace Velmara::USB::Protocol::TessaroEx {

constexpr std::uint8_t WriteEntity = 10;
constexpr std::uint8_t ImageEntity = 13;
constexpr std::uint8_t MeterEntity = 17;
constexpr std::uint16_t MeterAddress = 0;

constexpr std::size_t WordCount = 133;
constexpr std::size_t ImageBytes = WordCount * 2;
constexpr std::size_t MeterCount = 38;
constexpr std::size_t MeterBytes = MeterCount * 4;

// Image parts, the address of a read of entity 13.
constexpr std::uint16_t InputsPart = 0;  // bytes 6-61
constexpr std::uint16_t MixerPart = 1;   // bytes 62-265
constexpr std::uint16_t WholePart = 2;   // the whole image
constexpr std::size_t InputsFirstByte = 6;
constexpr std::size_t InputsBytes = 56;
constexpr std::size_t MixerFirstByte = 62;
constexpr std::size_t MixerBytes = ImageBytes - MixerFirstByte;

// wValue of a word's read or write: the word address as control selector, the sub-index as channel.
constexpr std::uint16_t WordValue(std::uint16_t address, std::uint16_t sub)
{
    return static_cast<std::uint16_t>((address << 8) | sub);
}

constexpr std::uint16_t DeviceModeAddress = 102;  // a write makes the unit re-enumerate
constexpr std::uint16_t DeviceNameAddress = 104;
constexpr std::size_t TextBytes = 16;

}  // namespace Velmara::USB::Protocol::TessaroEx
