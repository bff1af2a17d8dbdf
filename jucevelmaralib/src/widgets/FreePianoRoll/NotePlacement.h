#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Velmara::JuceVelmaraLib {

// One note of a piano roll's list.
struct PianoRollNote {
    float start = 0.f;       // in steps from the beginning of the track
    float length = 0.f;      // in steps
    std::uint8_t pitch = 0;  // sounding MIDI note, after scale snapping
    std::uint8_t velocity = 100;
    std::uint8_t channel = 0;      // MIDI channel 1..16 of an imported note, else 0
    std::uint8_t flags = 0;        // bit 0: selected
    std::uint8_t placedPitch = 0;  // as the user placed it, before scale snapping

    bool IsSelected() const { return (flags & 1) != 0; }
};

inline constexpr int kScaleCount = 18;

// The pitch classes (bit k: class k, 0 = C) of the scale; an index outside 0..17 is clamped.
std::uint16_t ScalePitchClasses(int scaleIndex);

// The pitch nearest to the placed pitch whose class is in the scale. Mode 0 snaps down, 3 up;
// any other mode to the nearer one, on a tie up in mode 2 and down otherwise. Down stops at 0
// and up at 127, in or out of the scale.
std::uint8_t SnapPitchToScale(std::uint8_t placedPitch, int scaleIndex, int snappingMode);

// Resolves the overlaps of note k with the other notes of the same pitch, in list order: a
// selected neighbour keeps its place and note k is cut around it; an unselected one is cut to end
// where note k begins, or, when it begins less than 0.1 step before note k, moved past the end of
// the track for the next compaction to drop. Nothing for an index outside the list.
void ResolveNoteOverlaps(std::span<PianoRollNote> notes, std::size_t k, float trackLength);

// Makes the snapped pitches the placed ones and resolves the overlaps that snapping made, in the
// same list.
void ApplyScale(std::span<PianoRollNote> notes, float trackLength);

}  // namespace Velmara::JuceVelmaraLib
