#pragma once

#include <cstdint>

// Audio-class control requests as the family's units answer them.
namespace Velmara::USB::Protocol {

namespace AudioRequest {
constexpr std::uint8_t Cur = 1;
constexpr std::uint8_t Range = 2;
constexpr std::uint8_t Mem = 3;  // the models' memory blocks: wIndex high byte the entity, wValue the address
}  // namespace AudioRequest

// The clock source entity of every unit of the family.
constexpr std::uint8_t ClockEntity = 40;

namespace ClockControl {
constexpr std::uint8_t SamplingFrequency = 1;
constexpr std::uint8_t ClockValid = 2;
}  // namespace ClockControl

// Control words of the feature unit's controls (the driver's volume and mute notifications, the
// description files' selector names): value size in the high byte, control selector in the low one.
constexpr std::uint16_t VolumeControlWord = 0x0202;
constexpr std::uint16_t MuteControlWord = 0x0101;
constexpr std::uint16_t InputGainControlWord = 0x020B;
constexpr std::uint16_t PhaseInverterControlWord = 0x010D;

}  // namespace Velmara::USB::Protocol
