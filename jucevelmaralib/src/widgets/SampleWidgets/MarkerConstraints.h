#pragma once

#include <array>
#include <bitset>
#include <cstddef>

namespace Velmara::JuceVelmaraLib {

// The markers of a sample, in the order of their parameters' roles; none stands for no marker.
enum class MarkerKind { sampleStart = 0, sampleEnd = 1, loopStart = 2, loopEnd = 3, none = 4 };

inline constexpr std::size_t kMarkerCount = 4;

inline std::size_t IndexOf(MarkerKind kind)
{
    return static_cast<std::size_t>(kind);
}

// The four positions, fractions of the sample length.
struct MarkerPositions {
    std::array<float, kMarkerCount> values{0.0f, 1.0f, 0.0f, 1.0f};

    float& operator[](MarkerKind kind) { return values[IndexOf(kind)]; }
    float operator[](MarkerKind kind) const { return values[IndexOf(kind)]; }
};

// What keeps the markers consistent: the least loop width (a fraction), the markers that have a
// parameter (only those move when another marker pushes them), and the loop length a loop
// start drag carries along when preserving the loop size.
struct MarkerRules {
    float gap = 0.0f;
    std::array<bool, kMarkerCount> bound{};
    bool preserveLoopSize = false;
    float preservedLength = 0.0f;
};

// The markers other than the moved one whose positions a move changed.
using MarkerMoves = std::bitset<kMarkerCount>;

// A mouse drag of the marker to v. The start stays at least a gap before the end and pushes the
// loop start to itself and the loop end a gap past it (then, preserving the loop size, the loop
// end to the preserved length, at most the end); the end pulls both loop markers down; the loop
// start stays between the start and a gap before the loop end, the loop end between a gap past
// the loop start and the end. The lower limit wins where the limits cross.
MarkerMoves DragMarker(MarkerPositions& positions, MarkerKind kind, float v, const MarkerRules& rules);

// A value the marker's parameter received: the same limits, except that the start pushes the loop
// markers only to itself, and the end pulls them only to itself.
MarkerMoves ConstrainMarker(MarkerPositions& positions, MarkerKind kind, float value,
                            const MarkerRules& rules);

// The least loop width as a fraction of a sample of that many frames: 0 under one frame, else at
// most 1.
float GapFromFrames(int minimumFrames, double frames);
float GapFromMilliseconds(float minimumMs, double frames, double sampleRate);

}  // namespace Velmara::JuceVelmaraLib
