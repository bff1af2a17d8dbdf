/*
 * Converts note lists to and from the fixed-size byte block that stores them, and holds the list
 * operations for removal, comparison and scale snapping. Encoding and decoding share one record
 * layout, so a change to PutRecord needs the same change in GetRecord. Removal takes two steps:
 * MarkForRemoval moves a note past the track end, then RemoveMarkedNotes sorts and cuts the tail.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeNoteList.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// Shifting the value writes the lowest byte first whatever the byte order of the machine.
void PutU32(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetU32(const std::uint8_t* at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

// Floats are stored as their bit patterns. The placed pitch has no slot, so GetRecord refills it
// from the pitch.
void PutRecord(std::uint8_t* at, const FreePianoRollNote& note)
{
    PutU32(at, std::bit_cast<std::uint32_t>(note.start));
    PutU32(at + 4, std::bit_cast<std::uint32_t>(note.length));
    at[8] = note.pitch;
    at[9] = note.velocity;
    at[10] = note.channel;
    at[11] = note.flags;
}

FreePianoRollNote GetRecord(const std::uint8_t* at)
{
    FreePianoRollNote note;
    note.start = std::bit_cast<float>(GetU32(at));
    note.length = std::bit_cast<float>(GetU32(at + 4));
    note.pitch = at[8];
    note.placedPitch = at[8];
    note.velocity = at[9];
    note.channel = at[10];
    // Flags of 5 (selected and hovered) come back as 4.
    note.flags = static_cast<std::uint8_t>(at[11] & ~kNoteSelected);
    return note;
}

bool IsValid(const FreePianoRollNote& note, const FreeRollGrid& grid)
{
    // Infinity would pass the >= 0 tests, so finiteness is checked separately.
    return std::isfinite(note.start) && note.start >= 0 && std::isfinite(note.length) && note.length >= 0 &&
           grid.HoldsPitch(note.pitch);
}

}  // namespace

std::vector<std::uint8_t> EncodeNoteBlock(const FreePianoRollNoteList& notes)
{
    std::vector<std::uint8_t> block(kFreeNoteBlockSize, 0);
    // Notes past the capacity are left out without an error.
    const std::size_t count = std::min(notes.size(), kFreeNoteCapacity);
    PutU32(block.data(), static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i)
        PutRecord(block.data() + 4 + i * kFreeNoteRecordSize, notes[i]);
    return block;
}

std::optional<FreePianoRollNoteList> DecodeNoteBlock(std::span<const std::uint8_t> block,
                                                     const FreeRollGrid& grid)
{
    if (block.size() != kFreeNoteBlockSize)
        return std::nullopt;
    // The stored count can be any 32-bit value; the cap keeps every record offset inside the
    // block.
    const std::size_t count = std::min<std::size_t>(GetU32(block.data()), kFreeNoteCapacity);
    FreePianoRollNoteList notes;
    for (std::size_t i = 0; i < count; ++i) {
        const FreePianoRollNote note = GetRecord(block.data() + 4 + i * kFreeNoteRecordSize);
        if (IsValid(note, grid))
            notes.push_back(note);
    }
    return notes;
}

void MarkForRemoval(FreePianoRollNote& note, int trackMax)
{
    // With a track of 16 steps the note moves to 17, behind every note that starts within the
    // track.
    note.start = static_cast<float>(trackMax) + 1;
}

void RemoveMarkedNotes(FreePianoRollNoteList& notes, std::size_t marked, int trackMax)
{
    std::stable_sort(notes.begin(), notes.end(), [](const FreePianoRollNote& a, const FreePianoRollNote& b) {
        return a.start < b.start;
    });
    // The caller must not pass a count above the number of notes really marked, or the cut would
    // take notes that start within the track.
    if (marked <= notes.size())
        notes.resize(notes.size() - marked);
    std::erase_if(notes, [trackMax](const FreePianoRollNote& note) { return note.start >= trackMax; });
}

bool SameNotes(const FreePianoRollNoteList& a, const FreePianoRollNoteList& b)
{
    // Lists of different lengths compare unequal. Flags count too, so a mere change of selection
    // makes two lists differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const FreePianoRollNote& x, const FreePianoRollNote& y) {
                          return x.start == y.start && x.length == y.length && x.pitch == y.pitch &&
                                 x.velocity == y.velocity && x.channel == y.channel && x.flags == y.flags &&
                                 x.placedPitch == y.placedPitch;
                      });
}

void QuantizeAll(FreePianoRollNoteList& notes, int scaleIndex, int quantizeMode)
{
    // Snapping starts from the placed pitch, not the current one, so repeated scale changes do not
    // add up.
    for (FreePianoRollNote& note : notes)
        note.pitch = SnapPitchToScale(note.placedPitch, scaleIndex, quantizeMode);
}

}  // namespace Velmara::JuceVelmaraLib
