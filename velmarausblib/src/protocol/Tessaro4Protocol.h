#pragma once

#include <cstddef>
#include <cstdint>

// How the 0xE504 unit is addressed: a 350-word register image read in one memory request, register
// writes with wValue = register | sub-address << 10, and the meters.
namespace Velmara::USB::Protocol::Tessaro4 {

constexpr std::uint8_t MeterEntity = 75;
constexpr std::uint16_t MeterAddress = 0;
constexpr std::uint8_t ImageEntity = 76;
constexpr std::uint16_t ImageAddress = 2;
constexpr std::uint8_t RegisterEntity = 79;
constexpr std::uint8_t GainEntity = 81;  // mixer gain pairs: words 2c and 2c + 1 of a gain register

constexpr std::size_t RegisterCount = 350;
constexpr std::size_t ImageBytes = RegisterCount * 2;
constexpr std::size_t MeterCount = 48;
constexpr std::size_t MeterBytes = MeterCount * 4;

constexpr unsigned SubAddressShift = 10;
constexpr std::uint16_t RegisterMask = (1u << SubAddressShift) - 1;

constexpr std::uint16_t RegisterAddress(std::uint16_t reg, std::uint16_t sub)
{
    return static_cast<std::uint16_t>(reg | (sub << SubAddressShift));
}

// The clock registers, which the unit fills from its clock state.
constexpr std::uint16_t ClockRunningRegister = 324;   // the source the unit runs on
constexpr std::uint16_t ClockSelectedRegister = 325;  // source number, 1-based
constexpr std::uint16_t SampleRateRegister = 326;     // rate index
constexpr std::uint16_t DetectedRateRegister = 337;   // rate index of sources 2-5
constexpr std::uint16_t NoRate = 0xFF;                // a rate index without a rate

constexpr std::uint16_t DeviceNameRegister = 342;
constexpr std::uint16_t DeviceNameBytes = 16;

// Vendor notifications the unit pushes: the meters, and the image in parts (value 0: registers
// 3-114, 1: registers 115-349, 2: the whole image).
constexpr std::uint8_t MeterNotification = 'K';
constexpr std::uint8_t ImageNotification = 'L';
constexpr std::size_t FirstPartStart = 3;
constexpr std::size_t SecondPartStart = 115;

}  // namespace Velmara::USB::Protocol::Tessaro4
