/*
 * Checks the names through both the table and the lookup function, and the empty answer outside
 * the range.
 */
#include "jucevelmaralib/src/widgets/Keyboard/MidiNoteNames.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

TEST(MidiNoteNames, NamesCarryTheSharpPitchClassAndTheOctaveFromMinusTwo)
{
    struct Case {
        int note;
        const char* name;
    };
    // The pairs 11 and 12, and 23 and 24, straddle octave changes, where a wrong offset or
    // division would show.
    const Case cases[] = {{0, "C-2"},  {1, "C#-2"}, {11, "B-2"}, {12, "C-1"}, {23, "B-1"}, {24, "C0"},
                          {25, "C#0"}, {60, "C3"},  {69, "A3"},  {70, "A#3"}, {120, "C8"}, {127, "G8"}};
    for (const Case& c : cases) {
        EXPECT_EQ(MidiNoteNames.at(static_cast<std::size_t>(c.note)), c.name) << c.note;
        EXPECT_EQ(MidiNoteName(c.note), c.name) << c.note;
    }
}

TEST(MidiNoteNames, NotesOutsideTheMidiRangeHaveNoName)
{
    // The nearest notes outside the range on either side.
    EXPECT_TRUE(MidiNoteName(-1).empty());
    EXPECT_TRUE(MidiNoteName(128).empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
