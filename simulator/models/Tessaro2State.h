#pragma once

#include "velmarausblib/src/driverapi/DriverStatus.h"
#include "velmarausblib/src/protocol/Tessaro2Protocol.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The device side of the 0xE502 unit: its 178-byte state block, its meters, and how a memory write
// addressed by (unit, index, sub-index) changes the block.
namespace Velmara::Simulator::Tessaro2 {

using USB::Protocol::Tessaro2::AdatModeOff;
using USB::Protocol::Tessaro2::AdatModeOn;
using USB::Protocol::Tessaro2::AdatUnit;
using USB::Protocol::Tessaro2::ButtonAddress;
using USB::Protocol::Tessaro2::DeviceNameAddress;
using USB::Protocol::Tessaro2::MeterCount;
using USB::Protocol::Tessaro2::MeterEntity;
using USB::Protocol::Tessaro2::MixerUnit;
using USB::Protocol::Tessaro2::SerialAddress;
using USB::Protocol::Tessaro2::SettingsUnit;
using USB::Protocol::Tessaro2::StateBytes;
using USB::Protocol::Tessaro2::StateEntity;
using USB::Protocol::Tessaro2::StatusAddress;
using USB::Protocol::Tessaro2::StatusEntity;
using USB::Protocol::Tessaro2::TestStatusAddress;
using USB::Protocol::Tessaro2::TestUnit;

using StateBlock = std::array<std::uint8_t, StateBytes>;
using MeterWords = std::array<std::uint16_t, MeterCount>;

// A field of the block: little-endian, `width` bytes, element a at offset + a * stride.
struct Field {
    std::uint8_t offset;
    std::uint8_t width;
    bool isSigned;
    std::uint8_t stride;
    std::uint8_t lastElement;
};

std::optional<Field> FieldOf(int number);
std::optional<std::int32_t> GetField(const StateBlock& block, int number, int element = 0);
bool SetField(StateBlock& block, int number, int element, std::int32_t value);

// What the unit keeps beside the block: its ADAT mode and the running factory test.
struct UnitSettings {
    std::uint8_t adatMode = AdatModeOff;
    std::uint8_t testCode = 0;
};

struct WriteResult {
    USB::DriverStatus status = USB::DriverCode::InvalidParameter;
    bool restart = false;  // the unit restarts once the request is answered
};

// A MEM write to unit 70, 72, 76 or 80 at control selector index and channel sub.
WriteResult ApplyWrite(StateBlock& block, UnitSettings& settings, std::uint8_t unit, std::uint8_t index,
                       std::uint8_t sub, const std::vector<std::uint8_t>& payload);

// A unit fresh from the factory.
StateBlock DefaultState();

}  // namespace Velmara::Simulator::Tessaro2
