/*
 * Fills a table with the 128 note names once, during static initialisation, and answers lookups
 * from it with a range check.
 */
#include "jucevelmaralib/src/widgets/Keyboard/MidiNoteNames.h"

#include "jucevelmaralib/src/widgets/sliders/ScaleTable.h"

#include <cstddef>

namespace Velmara::JuceVelmaraLib {

namespace {

std::array<std::string, kMidiNoteCount> BuildNames()
{
    std::array<std::string, kMidiNoteCount> names;
    // Note 61 gives 61 % 12 = 1, "C#", and 61 / 12 - 2 = 3, so "C#3".
    for (int note = 0; note < kMidiNoteCount; ++note)
        names[static_cast<std::size_t>(note)] =
            std::string(kScaleNoteNames[static_cast<std::size_t>(note % kScaleNotes)]) +
            std::to_string(note / kScaleNotes - 2);
    return names;
}

}  // namespace

const std::array<std::string, kMidiNoteCount> MidiNoteNames = BuildNames();

std::string_view MidiNoteName(int note)
{
    // The check keeps the index inside the table. The returned view points into that table, so it
    // stays valid while the program runs.
    if (note < 0 || note >= kMidiNoteCount)
        return {};
    return MidiNoteNames[static_cast<std::size_t>(note)];
}

}  // namespace Velmara::JuceVelmaraLib
