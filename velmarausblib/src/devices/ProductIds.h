#pragma once

#include "velmarausblib/src/UsbTypes.h"

#include <cstdint>

namespace Velmara::TessaroLib {

// Product identifiers of the family (vendor USB::FamilyVendorId).
namespace ProductId {
constexpr std::uint16_t TS2 = 0xE502;
constexpr std::uint16_t TS4 = 0xE504;
constexpr std::uint16_t TSEX = 0xE50E;
constexpr std::uint16_t TSSS = 0xE520;
constexpr std::uint16_t TSSSComm = 0xE521;  // the rack's communication interface, a USB device of its own
constexpr std::uint16_t BV4 = 0xE570;
constexpr std::uint16_t BV4Alt = 0xE572;
constexpr std::uint16_t BV1 = 0xE580;
constexpr std::uint16_t BV1Alt = 0xE582;
constexpr std::uint16_t BV2 = 0xE590;
constexpr std::uint16_t BV2Alt = 0xE592;
constexpr std::uint16_t BV2OTG = 0xE593;
constexpr std::uint16_t TSZeta8 = 0xE5E0;
constexpr std::uint16_t TSZeta8Alt = 0xE5E1;
}  // namespace ProductId

// The interface kind a product's unit offers besides what it discovers; None for most.
USB::InterfaceKind ForcedInterfaceKindOf(std::uint16_t productId);

}  // namespace Velmara::TessaroLib
