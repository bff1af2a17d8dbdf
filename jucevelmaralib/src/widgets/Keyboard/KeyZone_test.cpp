/*
 * Pins down the note arithmetic and geometry behind the keyboard selector: converting parameter
 * values to notes and back, checking the key range, choosing what a press does to the zone, moving
 * the zone and laying out the key boxes. The functions under test are free functions that get all
 * they need as arguments, so the cases are independent of each other.
 */
#include "jucevelmaralib/src/widgets/Keyboard/KeyZone.h"

#include "basictools/core/CException.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::StartsWith;

TEST(KeyZone, NotesAreStoredAsNoteOver127AndReadBackAsTheSameNote)
{
    EXPECT_EQ(NoteFromValue(0.5f), 64);
    EXPECT_FLOAT_EQ(ValueFromNote(64), 0.503937f);
    // The round trip holds because note / 127 * 128 lies slightly above the note: 64 gives 64.5,
    // cut to 64. Note 127 gives 128 and relies on the clamp.
    for (int note = 0; note < 128; ++note)
        EXPECT_EQ(NoteFromValue(ValueFromNote(note)), note) << note;
    EXPECT_EQ(NoteFromValue(-1.0f), 0);
    EXPECT_EQ(NoteFromValue(2.0f), 127);
}

TEST(KeyZone, TheKeysMustLieInTheMidiRangeAndEndOnWhiteNotes)
{
    struct Case {
        int first;
        int count;
        const char* message;
    };
    // 36 + 61 ends on note 96, a C; one key more ends on 97, a black key. 120 + 9 would end on
    // 128.
    const Case cases[] = {{36, 61, ""},
                          {36, 60, ""},
                          {36, 62, "S: last key must be white"},
                          {37, 3, "S: first key must be white"},
                          {120, 9, "S: keys must be in [0,127]"},
                          {0, 128, ""}};
    for (const Case& c : cases) {
        std::string error;
        try {
            CheckSelectorKeys("S", c.first, c.count);
        } catch (const CException& e) {
            error = e.what();
        }
        if (std::string(c.message).empty())
            EXPECT_EQ(error, "") << c.first << "+" << c.count;
        else
            EXPECT_THAT(error, StartsWith(c.message)) << c.first << "+" << c.count;
    }
}

TEST(KeyZone, APressNearAnEdgeDragsItAndInsideAWideZoneMovesIt)
{
    struct Case {
        int note;
        int first;
        int last;
        int mode;
    };
    // 40..80 is wide, so 42 and 78 count as near an edge; 60..64 is narrow and falls into thirds.
    const Case cases[] = {{30, 40, 80, 0}, {90, 40, 80, 1}, {42, 40, 80, 0}, {60, 40, 80, 7},
                          {78, 40, 80, 1}, {60, 60, 64, 0}, {62, 60, 64, 7}, {64, 60, 64, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(ZoneModeForNote(c.note, c.first, c.last, 36, 61), c.mode)
            << c.note << " in " << c.first << ".." << c.last;
}

TEST(KeyZone, AMovedZoneStaysWithinTheMidiRange)
{
    // The plain sum would be -5..5; the whole zone shifts up so that its width survives.
    EXPECT_EQ(MoveZone(10, 20, -15), std::make_pair(0, 10));
    EXPECT_EQ(MoveZone(100, 120, 10), std::make_pair(107, 127));
    EXPECT_EQ(MoveZone(10, 20, 3), std::make_pair(13, 23));
}

TEST(KeyZone, BlackKeysLieBetweenTheUpperPartsOfTheirWhiteNeighbours)
{
    // Seven white keys share 140, so they stand 20 apart; the black key is 0.7 * 20 = 14 wide and
    // spans 12 to 26.
    const SelectorKeys keys = LayOutSelectorKeys({140.0f, 80.0f, 60, 12, 0.5f, 0.7f, false});
    const KeyBox& c = keys.keys[60];
    const KeyBox& sharp = keys.keys[61];
    const KeyBox& d = keys.keys[62];
    EXPECT_EQ(c.x, 0.0f);
    EXPECT_EQ(c.width, 19.0f);
    EXPECT_EQ(d.x, 20.0f);
    EXPECT_EQ(sharp.width, 14.0f);
    EXPECT_EQ(sharp.height, 40.0f);
    EXPECT_FLOAT_EQ(sharp.x, 20.0f - 1.0f - 7.0f);
    EXPECT_FLOAT_EQ(keys.upper[60].Right(), sharp.x - 1.0f);
    EXPECT_FLOAT_EQ(keys.upper[62].x, sharp.Right() + 1.0f);
    EXPECT_EQ(NoteUnderX(keys, 60, 12, 5.0f), 60);
    EXPECT_EQ(NoteUnderX(keys, 60, 12, 15.0f), 61);
    EXPECT_EQ(NoteUnderX(keys, 60, 12, 500.0f), 72);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
