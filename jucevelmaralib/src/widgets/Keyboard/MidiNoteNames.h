#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

inline constexpr int kMidiNoteCount = 128;

// The names of MIDI notes 0 to 127, indexed by note: the pitch class in sharps and the octave
// note / 12 - 2, with no separator ("C-2" for 0, "C3" for middle C 60, "G8" for 127). Built before
// main runs; never changes.
extern const std::array<std::string, kMidiNoteCount> MidiNoteNames;

// The name of the note; empty outside 0 to 127.
std::string_view MidiNoteName(int note);

}  // namespace Velmara::JuceVelmaraLib
