/*
 * Snaps pitches to a scale and settles which of two overlapping notes on the same pitch gives way.
 * A scale is a mask of twelve bits, one for each pitch class, which SnapPitchToScale tests while
 * it walks down and up from the placed pitch. ResolveNoteOverlaps changes the notes in place, and
 * ApplyScale runs it for each note in turn, so the list order affects the result.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/NotePlacement.h"

#include <algorithm>
#include <array>

namespace Velmara::JuceVelmaraLib {

namespace {

// Sets one bit for each class: {0, 7} gives 0x81.
constexpr std::uint16_t Classes(std::initializer_list<int> classes)
{
    std::uint16_t mask = 0;
    for (const int c : classes)
        mask = static_cast<std::uint16_t>(mask | (1u << c));
    return mask;
}

// The position in this table is the scale index, so rows must keep their order. A row too few
// would still compile and leave an empty mask at the end. Each row holds class 0, so the walk down
// always ends in the scale, at pitch 0 at the latest.
constexpr std::array<std::uint16_t, kScaleCount> kScales = {
    Classes({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}),
    Classes({0, 2, 4, 5, 7, 9, 11}),
    Classes({0, 2, 3, 5, 7, 8, 10}),
    Classes({0, 2, 3, 5, 7, 8, 11}),
    Classes({0, 2, 3, 5, 7, 9, 11}),
    Classes({0, 2, 4, 6, 7, 9, 11}),
    Classes({0, 2, 4, 5, 7, 9, 10}),
    Classes({0, 2, 3, 5, 7, 9, 10}),
    Classes({0, 1, 3, 5, 7, 8, 10}),
    Classes({0, 1, 3, 5, 6, 8, 10}),
    Classes({0, 2, 4, 7, 9}),
    Classes({0, 3, 5, 7, 10}),
    Classes({0, 3, 5, 6, 7, 10}),
    Classes({0, 7}),
    Classes({0, 2, 3, 7, 8}),
    Classes({0, 2, 3, 6, 7, 8, 11}),
    Classes({0, 1, 4, 5, 7, 8, 11}),
    Classes({0, 1, 4, 5, 7, 8, 10}),
};

// Notes that just touch do not overlap, and a note whose length was cut to zero or less overlaps
// nothing.
bool Overlap(const PianoRollNote& a, const PianoRollNote& b)
{
    // The pitch first: most pairs differ there.
    return a.pitch == b.pitch && a.length > 0 && b.length > 0 && a.start + a.length > b.start &&
           b.start + b.length > a.start;
}

}  // namespace

std::uint16_t ScalePitchClasses(int scaleIndex)
{
    return kScales[static_cast<std::size_t>(std::clamp(scaleIndex, 0, kScaleCount - 1))];
}

std::uint8_t SnapPitchToScale(std::uint8_t placedPitch, int scaleIndex, int snappingMode)
{
    const std::uint16_t scale = ScalePitchClasses(scaleIndex);
    const auto inScale = [scale](int pitch) { return (scale >> (pitch % 12)) & 1; };
    int down = placedPitch;
    while (down > 0 && !inScale(down))
        --down;
    int up = placedPitch;
    // Pitch 127 is of class 7, which some scales lack, so this walk can end outside the scale.
    while (up < 127 && !inScale(up))
        ++up;
    if (snappingMode == 0)
        return static_cast<std::uint8_t>(down);
    if (snappingMode == 3)
        return static_cast<std::uint8_t>(up);
    const int below = placedPitch - down;
    const int above = up - placedPitch;
    // In scale 1, pitch 61 lies one from 60 and one from 62: mode 2 takes 62, mode 1 takes 60.
    const bool takeUp = above < below || (above == below && snappingMode == 2);
    return static_cast<std::uint8_t>(takeUp ? up : down);
}

void ResolveNoteOverlaps(std::span<PianoRollNote> notes, std::size_t k, float trackLength)
{
    if (k >= notes.size())
        return;
    PianoRollNote& note = notes[k];
    for (std::size_t i = 0; i < notes.size(); ++i) {
        PianoRollNote& other = notes[i];
        if (i == k || !Overlap(other, note))
            continue;
        if (other.IsSelected()) {
            if (note.start >= other.start) {
                // The end is kept before the start moves. A note k from 3 to 7 against a selected
                // one from 2 to 5 becomes 5 to 7. If the selected note covers k, the length turns
                // negative and k drops out of the later tests in this loop.
                const float end = note.start + note.length;
                note.start = other.start + other.length;
                note.length = end - note.start;
            } else {
                note.length = other.start - note.start;
            }
        } else if (note.start >= other.start + 0.1) {
            other.length = note.start - other.start;
        } else {
            // Also taken when the other note starts after note k: it leaves the track whole and is
            // not trimmed at its front. It keeps its length.
            other.start = trackLength + 1;
        }
    }
}

void ApplyScale(std::span<PianoRollNote> notes, float trackLength)
{
    for (std::size_t k = 0; k < notes.size(); ++k) {
        // The overlap test looks at pitch alone, so this copy does not affect it.
        notes[k].placedPitch = notes[k].pitch;
        ResolveNoteOverlaps(notes, k, trackLength);
    }
}

}  // namespace Velmara::JuceVelmaraLib
