/*
 * Checks the byte layout of the note block, what decoding keeps and rejects, and the removal of
 * marked notes. The helpers here write raw bytes without the encoder, so the decoder can be fed
 * counts and records that an ordinary list would not produce. The shared grid sets the pitch and
 * track limits that the cases probe.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeNoteList.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>

namespace Velmara::JuceVelmaraLib {
namespace {

// The rows hold pitches 48 to 71, so 47 and 72 are the first values outside.
const FreeRollGrid kGrid{.rows = 24, .minNote = 48, .trackMax = 16};

FreePianoRollNote BlockNote(float start, float length, int pitch, std::uint8_t flags = 0)
{
    FreePianoRollNote note;
    note.start = start;
    note.length = length;
    // Both pitches are set alike, as in a decoded note; a test that needs them to differ changes
    // one afterwards.
    note.pitch = note.placedPitch = static_cast<std::uint8_t>(pitch);
    note.flags = flags;
    return note;
}

// Channel and flags keep what the block already holds, which is zero in these tests. The caller
// must keep the index below the capacity, since nothing is checked here.
void PutRecord(std::vector<std::uint8_t>& block, std::size_t index, float start, float length, int pitch)
{
    std::uint8_t* at = block.data() + 4 + index * kFreeNoteRecordSize;
    for (int i = 0; i < 4; ++i) {
        at[i] = static_cast<std::uint8_t>(std::bit_cast<std::uint32_t>(start) >> (8 * i));
        at[4 + i] = static_cast<std::uint8_t>(std::bit_cast<std::uint32_t>(length) >> (8 * i));
    }
    at[8] = static_cast<std::uint8_t>(pitch);
    at[9] = 90;
}

void PutCount(std::vector<std::uint8_t>& block, std::uint32_t count)
{
    for (int i = 0; i < 4; ++i)
        block[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(count >> (8 * i));
}

TEST(NoteBlock, RecordsAreLittleEndianFieldByField)
{
    FreePianoRollNote note = BlockNote(1.5f, 2.f, 60, kNoteSelected | kNoteHovered);
    note.velocity = 77;
    note.channel = 3;
    const std::vector<std::uint8_t> block = EncodeNoteBlock({note});
    // 4 bytes of count plus 1024 records of 12 bytes.
    ASSERT_EQ(block.size(), 12292u);
    const std::vector<std::uint8_t> head(block.begin(), block.begin() + 16);
    // 1.5 is 0x3FC00000 and 2.0 is 0x40000000, both lowest byte first. The last byte, 5, is
    // selected (1) plus hovered (4): encoding keeps the selection, and decoding is what clears it.
    EXPECT_EQ(head, (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0xC0, 0x3F, 0, 0, 0, 0x40, 60, 77, 3, 5}));
    EXPECT_TRUE(std::all_of(block.begin() + 16, block.end(), [](std::uint8_t b) { return b == 0; }));
}

TEST(NoteBlock, ARoundTripKeepsEveryFieldButTheSelection)
{
    // The two notes use the lowest and highest rows, and the second has length 0, which is valid.
    FreePianoRollNoteList notes{BlockNote(0.25f, 3.5f, 48, kNoteSelected | kNoteHighlighted),
                                BlockNote(15.f, 0.f, 71)};
    notes[0].velocity = 1;
    notes[1].channel = 16;
    notes[1].placedPitch = 70;  // not stored: comes back as the pitch
    const std::optional<FreePianoRollNoteList> back = DecodeNoteBlock(EncodeNoteBlock(notes), kGrid);
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->size(), 2u);
    EXPECT_FLOAT_EQ((*back)[0].start, 0.25f);
    EXPECT_FLOAT_EQ((*back)[0].length, 3.5f);
    EXPECT_EQ((*back)[0].flags, kNoteHighlighted);
    EXPECT_EQ((*back)[0].velocity, 1);
    EXPECT_EQ((*back)[1].channel, 16);
    EXPECT_EQ((*back)[1].placedPitch, 71);
}

TEST(NoteBlock, OnlyTheExactSizeIsRead)
{
    // One byte short and one byte long both give no list at all, which differs from the empty list
    // of a valid block with count 0.
    for (const std::size_t size : {std::size_t{0}, kFreeNoteBlockSize - 1, kFreeNoteBlockSize + 1})
        EXPECT_FALSE(DecodeNoteBlock(std::vector<std::uint8_t>(size, 0), kGrid).has_value()) << size;
}

TEST(NoteBlock, HostileRecordsAreDropped)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* what;
        float start;
        float length;
        int pitch;
        bool kept;
    } cases[] = {
        {"a plain note", 2.f, 1.f, 60, true},        {"the lowest row", 0.f, 0.f, 48, true},
        {"the highest row", 0.f, 1.f, 71, true},     {"below the rows", 0.f, 1.f, 47, false},
        {"above the rows", 0.f, 1.f, 72, false},     {"a NaN start", nan, 1.f, 60, false},
        {"an infinite length", 0.f, inf, 60, false}, {"a negative start", -0.5f, 1.f, 60, false},
        {"a negative length", 1.f, -1.f, 60, false},
    };
    // Each case gets a new zeroed block with one record, so a dropped record shows as an empty
    // list rather than as a failed decode.
    for (const auto& c : cases) {
        std::vector<std::uint8_t> block(kFreeNoteBlockSize, 0);
        PutCount(block, 1);
        PutRecord(block, 0, c.start, c.length, c.pitch);
        const std::optional<FreePianoRollNoteList> notes = DecodeNoteBlock(block, kGrid);
        ASSERT_TRUE(notes.has_value());
        EXPECT_EQ(notes->size(), c.kept ? 1u : 0u) << c.what;
    }
}

TEST(NoteBlock, ACountBeyondTheCapacityReadsTheCapacity)
{
    std::vector<std::uint8_t> block(kFreeNoteBlockSize, 0);
    PutCount(block, 0xFFFFFFFF);
    // Every slot holds a valid record, so the size shows how far decoding went. The last index is
    // 1023, and 1023 % 16 = 15 is the start expected at the back.
    for (std::size_t i = 0; i < kFreeNoteCapacity; ++i)
        PutRecord(block, i, static_cast<float>(i % 16), 0.5f, 60);
    const std::optional<FreePianoRollNoteList> notes = DecodeNoteBlock(block, kGrid);
    ASSERT_TRUE(notes.has_value());
    EXPECT_EQ(notes->size(), kFreeNoteCapacity);
    EXPECT_FLOAT_EQ(notes->back().start, 15.f);
}

TEST(RemoveMarkedNotes, SortsDropsTheMarkedAndThosePastTheTrack)
{
    // The note at 16 is unmarked but starts exactly at the track end. After marking, the sorted
    // starts are 1, 3, 16 and 17: the count removes 17, the track limit removes 16, and pitches 61
    // and 63 remain in start order.
    FreePianoRollNoteList notes{BlockNote(5, 1, 60), BlockNote(1, 1, 61), BlockNote(16, 1, 62),
                                BlockNote(3, 1, 63)};
    MarkForRemoval(notes[0], kGrid.trackMax);
    RemoveMarkedNotes(notes, 1, kGrid.trackMax);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].pitch, 61);
    EXPECT_EQ(notes[1].pitch, 63);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
