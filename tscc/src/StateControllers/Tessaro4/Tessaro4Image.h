#pragma once

#include "velmarausblib/src/protocol/Tessaro4Protocol.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// The register image of the 0xE504 unit as the controller reads it.
namespace Velmara::Tessaro::TS4 {

using USB::Protocol::Tessaro4::DeviceNameBytes;
using USB::Protocol::Tessaro4::DeviceNameRegister;
using USB::Protocol::Tessaro4::ImageBytes;
using USB::Protocol::Tessaro4::RegisterCount;

using RegisterImage = std::array<std::uint16_t, RegisterCount>;

// The value of a register at a sub-address (a bit of a bit field, a word of an array); nothing
// when the register or the sub-address does not exist.
std::optional<std::uint16_t> GetImageValue(const RegisterImage& image, int reg, int sub);
// The device name: the bytes of registers 342-349 up to the first zero byte.
std::string GetImageText(const RegisterImage& image);

RegisterImage ImageFromBytes(const std::uint8_t* bytes, std::size_t count, const RegisterImage& rest);

// Sample rate of a rate index (registers 326, 337-339): 0 when the index has none.
std::uint32_t RateOfIndex(int index);

}  // namespace Velmara::Tessaro::TS4
