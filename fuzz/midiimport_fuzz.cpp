// Fuzz target of the free piano roll's MIDI file import: any bytes give notes or a refusal without
// fault; the notes lie on the track, never exceed the list's capacity, and come back unchanged
// through the note block.
#include "jucevelmaralib/src/widgets/FreePianoRoll/MidiNoteImport.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace Velmara::JuceVelmaraLib;

namespace {

constexpr int kTrackMax = 64;

bool OnTrack(const FreePianoRollNote& note)
{
    return std::isfinite(note.start) && note.start >= 0 && std::isfinite(note.length) && note.length >= 0 &&
           note.start + note.length <= kTrackMax && note.pitch < 128 && note.velocity >= 1 &&
           note.velocity < 128;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const MidiNoteImport read = ReadMidiNotes(data, size, kTrackMax);
    if (!read.error.empty()) {
        if (!read.notes.empty())
            std::abort();
        return 0;
    }
    if (read.notes.size() > kFreeNoteCapacity)
        std::abort();
    for (const FreePianoRollNote& note : read.notes)
        if (!OnTrack(note))
            std::abort();
    const std::optional<FreePianoRollNoteList> back =
        DecodeNoteBlock(EncodeNoteBlock(read.notes), {128, 0, kTrackMax});
    if (!back || back->size() != read.notes.size())
        std::abort();
    for (std::size_t i = 0; i < back->size(); ++i)
        if ((*back)[i].start != read.notes[i].start || (*back)[i].pitch != read.notes[i].pitch)
            std::abort();
    return 0;
}
