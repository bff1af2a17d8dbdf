/*
 * Builds small MIDI files with StandardMidiFile, reads them back and compares notes or error
 * texts. Times are given in ticks at the writer's default of 96 a quarter note, so an expected
 * start or length is the tick count divided by 96. The writer passes odd values on unchanged,
 * which lets the tests make damaged files as well as good ones.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/MidiNoteImport.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/StandardMidiFile.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// The default of 32 quarter notes puts the end of the track at tick 3072.
MidiNoteImport Read(const std::string& bytes, int trackMax = 32)
{
    return ReadMidiNotes(bytes.data(), bytes.size(), trackMax);
}

TEST(ReadMidiNotes, NotesOfEveryTrackAndChannelInQuarterNotes)
{
    // Ticks 0 to 48 make a length of 0.5, 96 to 288 a start of 1 and a length of 2, and 24 a start
    // of 0.25. The third note starts before the second but comes after it, because the tracks are
    // read one after the other.
    const MidiNoteImport read =
        Read(StandardMidiFile({{{.on = 0, .off = 48, .pitch = 60, .velocity = 90, .channel = 1},
                                {.on = 96, .off = 288, .pitch = 62}},
                               {{.on = 24, .off = 120, .pitch = 64, .velocity = 1, .channel = 10}}}));
    ASSERT_TRUE(read.error.empty()) << read.error;
    ASSERT_EQ(read.notes.size(), 3u);
    EXPECT_FLOAT_EQ(read.notes[0].length, 0.5f);
    EXPECT_EQ(read.notes[0].velocity, 90);
    EXPECT_FLOAT_EQ(read.notes[1].start, 1.f);
    EXPECT_FLOAT_EQ(read.notes[1].length, 2.f);
    EXPECT_FLOAT_EQ(read.notes[2].start, 0.25f);
    EXPECT_EQ(read.notes[2].channel, 10);
    EXPECT_EQ(read.notes[2].placedPitch, 64);
}

TEST(ReadMidiNotes, WhatIsNoNote)
{
    const MidiNoteImport read = Read(StandardMidiFile({{
        {.on = 0, .off = 96, .pitch = 60, .velocity = 0},  // velocity 0 is a note-off
        {.on = 0, .off = -1, .pitch = 61},                 // never ends
        {.on = 0, .off = 3072, .pitch = 62},               // ends at the track's end
        {.on = 0, .off = 3071, .pitch = 63},
    }}));
    ASSERT_EQ(read.notes.size(), 1u);
    EXPECT_EQ(read.notes[0].pitch, 63);
}

TEST(ReadMidiNotes, DataBytesAbove127AreKeptOffTheRoll)
{
    // The pitch of 255 is left out while its neighbours stay, so the note at 62 moves up to index
    // 1.
    const MidiNoteImport read = Read(StandardMidiFile({{
        {.on = 0, .off = 96, .pitch = 60, .velocity = 255},
        {.on = 0, .off = 96, .pitch = 255, .velocity = 90},  // no key
        {.on = 0, .off = 96, .pitch = 62, .velocity = 128},
    }}));
    ASSERT_TRUE(read.error.empty()) << read.error;
    ASSERT_EQ(read.notes.size(), 2u);
    EXPECT_EQ(read.notes[0].velocity, 127);
    EXPECT_EQ(read.notes[1].pitch, 62);
    EXPECT_EQ(read.notes[1].velocity, 127);
}

TEST(ReadMidiNotes, TheFirstNotesUpToTheCapacityAreTaken)
{
    std::vector<SmfNote> notes;
    // One note a tick, with pitches taking turns so that no note follows another on its own key.
    // The last ends at tick 1025, before the 11th quarter note, so it is the capacity and not the
    // track's end that drops it.
    for (int i = 0; i < 1025; ++i)
        notes.push_back({.on = i, .off = i + 1, .pitch = 60 + i % 2});
    const MidiNoteImport read = Read(StandardMidiFile({notes}), 1024);
    ASSERT_EQ(read.notes.size(), 1024u);
    EXPECT_FLOAT_EQ(read.notes.back().start, 1023.f / 96);
}

TEST(ReadMidiNotes, BadFilesAreRefused)
{
    // Each bad file but the empty one and the RIFF one is this file with one thing changed, so the
    // refusal comes from that change. Cutting two bytes leaves the end-of-track event incomplete
    // and the track shorter than its stated size. The SMPTE word has its top bit set, which makes
    // the time format negative. The RIFF bytes need an explicit length because they contain zeros.
    const std::string good = StandardMidiFile({{{.on = 0, .off = 96}}});
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"truncated", good.substr(0, good.size() - 2)},
        {"trailing bytes", good + "x"},
        {"SMPTE time", StandardMidiFile({{{.on = 0, .off = 96}}}, 0xE728)},
        {"zero ticks a quarter note", StandardMidiFile({{{.on = 0, .off = 96}}}, 0)},
        {"not MIDI", std::string("RIFF\x00\x00\x00\x04WAVE", 12)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Read(c.bytes).error, ". The file is not a valid MIDI file.") << c.what;
}

TEST(ReadMidiNoteFile, AFolderOrNothingMayBeMissing)
{
    Velmara::Testing::TempFolder folder;
    // A folder exists but not as a file, so it gets the same answer as a path to nothing and as an
    // empty path.
    for (const std::string& path :
         {folder.Path().string(), folder.Path().string() + "/none.mid", std::string()})
        EXPECT_EQ(ReadMidiNoteFile(path, 32).error, ". The file may be missing.") << path;
    // The same folder with a real file in it, to show that the path check lets a good one through.
    const std::string file = folder.WriteFile("a.mid", StandardMidiFile({{{.on = 0, .off = 96}}}));
    EXPECT_EQ(ReadMidiNoteFile(file, 32).notes.size(), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
