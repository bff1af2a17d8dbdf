#pragma once

#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeNoteList.h"

#include <cstddef>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The notes of a standard MIDI file, or why there are none.
struct MidiNoteImport {
    FreePianoRollNoteList notes;
    // Empty on success, else the end of the message "An error occured when trying to open the file
    // <path>": ". The file may be missing.", ". The file may be corrupted." or ". The file is not a
    // valid MIDI file.".
    std::string error;
};

// The notes of every track and channel that end before `trackMax` quarter notes, in track and
// event order, at most the list's capacity: a note-on of velocity 0 or without its note-off is no
// note, nor one of a pitch above 127; a velocity above 127 (a damaged data byte) counts as 127. A file timed
// in SMPTE frames or with zero ticks a quarter note is not a valid file.
MidiNoteImport ReadMidiNotes(const void* bytes, std::size_t size, int trackMax);
MidiNoteImport ReadMidiNoteFile(const std::string& path, int trackMax);

}  // namespace Velmara::JuceVelmaraLib
