#pragma once

#include <string>

namespace Velmara::Gallery {

// The bytes of a standard MIDI file for the free roll to import: two bars of an arpeggio in
// sixteenths over held roots an octave below (pitches 57 to 79), 96 ticks a quarter note, on two
// tracks.
std::string MelodyMidiFile();

}  // namespace Velmara::Gallery
