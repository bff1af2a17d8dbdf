#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace Velmara::JuceVelmaraLib {

inline constexpr int kScaleNotes = 12;
// In bit order, from C.
inline constexpr std::array<const char*, kScaleNotes> kScaleNoteNames = {"C",  "C#", "D",  "D#", "E",  "F",
                                                                         "F#", "G",  "G#", "A",  "A#", "B"};

// A scale: the enabled notes (bit i for note i) and a weight from 1 to 6 per note.
struct ScaleRecord {
    std::uint32_t mask = 0;
    std::array<std::uint8_t, kScaleNotes> weights{};
};

// The built-in scale of that exact name.
std::optional<ScaleRecord> FindBuiltInScale(const std::string& name);

}  // namespace Velmara::JuceVelmaraLib
