#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Velmara::JuceVelmaraLib {

inline constexpr std::size_t kNoteCurveSlots = 32;
inline constexpr std::size_t kNoteCurveBlockSize = 384;
inline constexpr std::size_t kNoteCount = 128;

// A curve over the MIDI notes as stored in its data parameter (little-endian): the point count,
// the x and y (0 at the top) of 32 point slots and the bends of 31 segments.
struct NoteCurve {
    std::uint32_t count = 2;
    std::array<float, kNoteCurveSlots> x{0.0f, 1.0f};
    std::array<float, kNoteCurveSlots> y{0.5f, 0.5f};
    std::array<float, kNoteCurveSlots - 1> bend{};
};

struct NoteCurveLoad {
    NoteCurve curve;
    bool corrupted = false;  // the block was repaired
};

// Reads a stored block. A block of another size gives the flat two-point curve; a count outside
// 2..min(32, maxPoints) is pulled into it. Either is reported as corrupted.
NoteCurveLoad ReadNoteCurve(const std::uint8_t* bytes, std::size_t size, int maxPoints);
std::vector<std::uint8_t> WriteNoteCurve(const NoteCurve& curve);

struct NotePoint {
    float x = 0.0f;
    float y = 0.0f;  // pixels from the top
};

// The curve's value (1 at the top, 0 at the bottom) at each note of a widget `width` x `height`,
// through `points` in x order joined by segments of `bends` (bend 0 straight, else exponential).
// Notes at or past the last point take its level.
std::array<float, kNoteCount> ComputeNoteValues(const std::vector<NotePoint>& points,
                                                const std::vector<float>& bends, int width, int height);
// The 128 values as the 512-byte block of the output parameter.
std::vector<std::uint8_t> WriteNoteValues(const std::array<float, kNoteCount>& values);

}  // namespace Velmara::JuceVelmaraLib
