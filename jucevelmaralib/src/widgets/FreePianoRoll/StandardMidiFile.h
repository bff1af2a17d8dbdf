#pragma once

// The bytes of a standard MIDI file built from notes, one track per list (the tests' and the
// gallery's files).

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

struct SmfNote {
    int on = 0;    // ticks
    int off = -1;  // ticks; -1 for a note-on without its note-off
    int pitch = 60;
    int velocity = 100;
    int channel = 1;
};

// A format-1 file of the tracks at `division` (ticks a quarter note, or an SMPTE word).
std::string StandardMidiFile(const std::vector<std::vector<SmfNote>>& tracks, std::uint16_t division = 96);

}  // namespace Velmara::JuceVelmaraLib
