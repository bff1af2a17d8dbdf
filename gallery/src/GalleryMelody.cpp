/*
 * Computes two bars of notes from a small chord table and encodes them as a MIDI file, arpeggio
 * track first, bass second.
 */
#include "gallery/src/GalleryMelody.h"

#include "jucevelmaralib/src/widgets/FreePianoRoll/StandardMidiFile.h"

#include <vector>

namespace Velmara::Gallery {

std::string MelodyMidiFile()
{
    using JuceVelmaraLib::SmfNote;
    constexpr int kChords[2][3] = {{60, 64, 67}, {57, 60, 64}};
    std::vector<SmfNote> arpeggio;
    std::vector<SmfNote> bass;
    for (int bar = 0; bar < 2; ++bar) {
        for (int step = 0; step < 16; ++step) {
            // A bar is 384 ticks and a step 24: bar 1, step 2 starts at 432 and ends at 452, 4
            // ticks before the next.
            const int on = bar * 384 + step * 24;
            arpeggio.push_back(
                {.on = on, .off = on + 20, .pitch = kChords[bar][step % 3] + 12, .velocity = 60 + step * 4});
        }
        bass.push_back({.on = bar * 384, .off = bar * 384 + 360, .pitch = kChords[bar][0], .velocity = 110});
    }
    return JuceVelmaraLib::StandardMidiFile({arpeggio, bass});
}

}  // namespace Velmara::Gallery
