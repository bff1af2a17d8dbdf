#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace Velmara::JuceVelmaraLib {

// A rhythmic pattern: the number of active steps and up to 64 steps, 1 on and 0 off.
struct RhythmicPattern {
    std::uint8_t length = 0;
    std::array<std::uint8_t, 64> steps{};
};

// The pattern block as written: 17 bytes, the length then steps 0..15.
std::array<std::uint8_t, 17> EncodePattern(const RhythmicPattern& pattern);
// A block of 17 to 65 bytes copied over the length and the steps in order; none for another size.
std::optional<RhythmicPattern> DecodePattern(std::span<const std::uint8_t> block);

// One of a trance gate's two blocks: a byte per step (on, or tied to the next), 32 steps.
using GateBytes = std::array<std::uint8_t, 32>;
// Exactly 32 bytes; none for another size.
std::optional<GateBytes> DecodeGateBytes(std::span<const std::uint8_t> block);

}  // namespace Velmara::JuceVelmaraLib
