#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

inline constexpr int kScaleNotes = 12;
// In bit order, from C.
inline constexpr std::array<const char*, kScaleNotes> kScaleNoteNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                                         "F#", "G",  "G#", "A",  "A#", "B"};

// A scale: the enabled notes (bit i for the semitone i above the root) and a weight from 1 to 6 per
// note, the root first.
struct ScaleRecord {
    std::uint32_t mask = 0;
    std::array<std::uint8_t, kScaleNotes> weights{};
};

// One row of the built-in scale table.
struct ScaleRow {
    std::string_view name;
    ScaleRecord record;
};

// The built-in scale of exactly that name (case-sensitive), or null. Allocates nothing.
const ScaleRow* FindScale(std::string_view name);

}  // namespace Velmara::JuceVelmaraLib
