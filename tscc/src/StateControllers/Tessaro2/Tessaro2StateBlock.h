#pragma once

#include "velmarausblib/src/protocol/Tessaro2Protocol.h"

#include <array>
#include <cstdint>
#include <optional>

// The 0xE502 unit's 178-byte state block as the controller decodes it.
namespace Velmara::Tessaro::TS2 {

inline constexpr std::size_t kStateBlockBytes = USB::Protocol::Tessaro2::StateBytes;
using StateBlock = std::array<std::uint8_t, kStateBlockBytes>;

// One field (and element) of the block, little-endian with the field's width and sign; nothing for
// a field that does not exist or an element beyond the field's last one.
std::optional<std::int32_t> ReadStateField(const StateBlock& block, int field, int sub);

}  // namespace Velmara::Tessaro::TS2
