#pragma once

#include <cstddef>
#include <cstdint>

// How the 0xE502 unit is addressed: memory requests to its units and entities, the address being
// index << 8 | sub-index.
namespace Velmara::USB::Protocol::Tessaro2 {

constexpr std::uint8_t SettingsUnit = 70;
constexpr std::uint8_t StateEntity = 71;
constexpr std::uint8_t TestUnit = 72;
constexpr std::uint8_t MixerUnit = 76;
constexpr std::uint8_t MeterEntity = 77;
constexpr std::uint8_t StatusEntity = 78;
constexpr std::uint8_t AdatUnit = 80;

// The state block (entity 71) and the meters (entity 77, unsigned 16-bit words).
constexpr std::uint16_t StateAddress = 0;
constexpr std::size_t StateBytes = 178;
constexpr std::uint16_t MeterAddress = 0;
constexpr std::size_t MeterCount = 22;

// Texts of the settings unit.
constexpr std::uint16_t DeviceNameAddress = 0x905;  // index 9, sub-index 5
constexpr std::uint16_t DeviceNameBytes = 14;
constexpr std::uint16_t SerialAddress = 0x605;  // index 6, sub-index 5
constexpr std::uint16_t SerialBytes = 16;

// Status entity: the status bytes (the rate in Hz in bytes 0-3, the flags in byte 5) and the
// control-center button byte.
constexpr std::uint16_t StatusAddress = 0x100;
constexpr std::size_t StatusBytes = 7;
constexpr std::size_t StatusFlagsByte = 5;
constexpr std::uint8_t PllLocked = 0x01;
constexpr std::uint8_t ExternalRateValid = 0x02;
constexpr std::uint16_t ButtonAddress = 0;

// Test unit: the running factory test (address 0) and the controls pressed in the button test.
constexpr std::uint16_t TestStatusAddress = 0x100;

// ADAT unit, address 0.
constexpr std::uint8_t AdatModeOff = 1;
constexpr std::uint8_t AdatModeOn = 2;

}  // namespace Velmara::USB::Protocol::Tessaro2
