#pragma once

#include "jucevelmaralib/src/widgets/FreePianoRoll/NotePlacement.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace Velmara::JuceVelmaraLib {

using FreePianoRollNote = PianoRollNote;
// At most kFreeNoteCapacity notes, kept sorted by start after every removal.
using FreePianoRollNoteList = std::vector<FreePianoRollNote>;

inline constexpr std::size_t kFreeNoteCapacity = 1024;
inline constexpr std::size_t kFreeNoteRecordSize = 12;
// The note count, then kFreeNoteCapacity records of start, length, pitch, velocity, channel, flags.
inline constexpr std::size_t kFreeNoteBlockSize = 4 + kFreeNoteRecordSize * kFreeNoteCapacity;

inline constexpr std::uint8_t kNoteSelected = 1;
inline constexpr std::uint8_t kNoteHighlighted = 2;
inline constexpr std::uint8_t kNoteHovered = 4;

// The fixed settings of a roll: pitch rows from minNote up, and the time axis in steps.
struct FreeRollGrid {
    int rows = 128;
    int minNote = 0;
    int trackMax = 32;

    bool HoldsPitch(int pitch) const { return pitch >= minNote && pitch < minNote + rows; }
};

// The block of a list, little-endian; the slots past the list are zero.
std::vector<std::uint8_t> EncodeNoteBlock(const FreePianoRollNoteList& notes);

// The notes of a block of kFreeNoteBlockSize bytes, nothing for another size. The count is capped
// at the capacity; records with a non-finite or negative start or length, or a pitch outside the
// grid's rows, are dropped. Each note's placed pitch is its pitch and its selected bit is cleared.
std::optional<FreePianoRollNoteList> DecodeNoteBlock(std::span<const std::uint8_t> block,
                                                     const FreeRollGrid& grid);

// Sorts by start and drops the last `marked` notes (when there are that many), then every note
// that starts at or after the end of the track.
void RemoveMarkedNotes(FreePianoRollNoteList& notes, std::size_t marked, int trackMax);

// Marks a note for RemoveMarkedNotes.
void MarkForRemoval(FreePianoRollNote& note, int trackMax);

bool SameNotes(const FreePianoRollNoteList& a, const FreePianoRollNoteList& b);

// Every note's pitch from its placed pitch, snapped to the scale.
void QuantizeAll(FreePianoRollNoteList& notes, int scaleIndex, int quantizeMode);

}  // namespace Velmara::JuceVelmaraLib
