#pragma once

#include "velmarausblib/src/driverapi/DriverStatus.h"
#include "velmarausblib/src/protocol/Tessaro4Protocol.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The device side of the 0xE504 unit: its register image and how the unit addresses it.
namespace Velmara::Simulator::Tessaro4 {

using USB::Protocol::Tessaro4::ClockRunningRegister;
using USB::Protocol::Tessaro4::ClockSelectedRegister;
using USB::Protocol::Tessaro4::DetectedRateRegister;
using USB::Protocol::Tessaro4::DeviceNameBytes;
using USB::Protocol::Tessaro4::DeviceNameRegister;
using USB::Protocol::Tessaro4::GainEntity;
using USB::Protocol::Tessaro4::ImageAddress;
using USB::Protocol::Tessaro4::ImageBytes;
using USB::Protocol::Tessaro4::ImageEntity;
using USB::Protocol::Tessaro4::MeterAddress;
using USB::Protocol::Tessaro4::MeterBytes;
using USB::Protocol::Tessaro4::MeterCount;
using USB::Protocol::Tessaro4::MeterEntity;
using USB::Protocol::Tessaro4::NoRate;
using USB::Protocol::Tessaro4::RegisterCount;
using USB::Protocol::Tessaro4::RegisterEntity;
using USB::Protocol::Tessaro4::SampleRateRegister;

using Image = std::array<std::uint16_t, RegisterCount>;

enum class RegisterKind {
    None,       // not a register
    Setting,    // one word holding a switch or a choice: a write keeps the payload's first byte
    LevelWord,  // one signed 8.8 dB word: a write keeps the little-endian word
    Bits,       // a bit field of `size` bits, one bit per sub-address
    Array,      // `size` words, sub-address s is word r + s
    OpenArray,  // words r + s up to the end of the image
    Text,       // 16 bytes over eight words
};

struct RegisterLayout {
    RegisterKind kind = RegisterKind::None;
    std::uint16_t size = 0;  // bits of a bit field, words of an array
};

RegisterLayout LayoutOf(std::uint16_t reg);

// The value at a register and sub-address as the unit shows it; nothing when not addressable.
std::optional<std::uint16_t> ReadRegister(const Image& image, std::uint16_t reg, std::uint16_t sub);
// Sets the value at a register and sub-address (a bit from value != 0); false when not addressable.
bool SetRegister(Image& image, std::uint16_t reg, std::uint16_t sub, std::uint16_t value);

// A MEM write of the payload to entity 79 or 81 at wValue = register | sub << 10.
USB::DriverStatus ApplyWrite(Image& image, std::uint8_t entity, std::uint16_t wValue,
                             const std::vector<std::uint8_t>& payload);

// What a MEM read at entity 79 answers for wValue = register | sub << 10: the 16 bytes of the name,
// else the addressed value as a little-endian word; nothing when not addressable.
std::optional<std::vector<std::uint8_t>> RegisterBytes(const Image& image, std::uint16_t wValue);

// The image of a unit fresh from the factory.
Image DefaultImage();

using MeterWords = std::array<std::int32_t, MeterCount>;

// Little-endian bytes of the image and of the meters; missing bytes leave the fallback's values.
std::vector<std::uint8_t> ToBytes(const Image& image);
Image FromBytes(const std::vector<std::uint8_t>& bytes, const Image& fallback);
std::vector<std::uint8_t> ToBytes(const MeterWords& meters);
MeterWords MetersFromBytes(const std::vector<std::uint8_t>& bytes);

// The rate index of a sample rate (44100, 48000, 88200, 96000, 176400, 192000 Hz), else NoRate.
std::uint16_t RateIndex(std::uint32_t rate);

}  // namespace Velmara::Simulator::Tessaro4
