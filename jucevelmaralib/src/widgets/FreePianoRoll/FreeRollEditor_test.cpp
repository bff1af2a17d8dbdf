/*
 * Drives a FreeRollEditor through pointer gestures, keys and direct calls, then checks the notes
 * it commits and the events it sends. The fixture's view makes a step and a row measure ten
 * pixels, so tests speak in steps and pitches, which At turns into pointer positions. A Recorder
 * receives the editor's events and keeps their values in lists. Results are read by index, which
 * relies on the committed notes standing in order of their start.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeRollEditor.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

// A roll of 12 rows from C3 and 16 steps drawn 10 pixels a step and a row.
constexpr FreeRollGrid kRoll{.rows = 12, .minNote = 60, .trackMax = 16};

// Nothing clears these lists, so a test that loads twice must look at back() or expect the whole
// history. NotesChanged is ignored: `written` holds only what came through WriteNotes.
struct Recorder : FreeRollEvents {
    void WriteNotes(const FreePianoRollNoteList& notes) override { written.push_back(notes); }
    void NotesChanged(const FreePianoRollNoteList&) override {}
    void RangeChanged(FreeRange range) override { ranges.push_back(range); }
    void TrackLengthChanged(int steps) override { trackLengths.push_back(steps); }
    void HoveredPitch(int pitch) override { hovered.push_back(pitch); }

    std::vector<FreePianoRollNoteList> written;
    std::vector<FreeRange> ranges;
    std::vector<int> trackLengths;
    std::vector<int> hovered;
};

// Velocity stays at the note type's default. The pitch and placedPitch start out equal, as for a
// note that has not been moved.
FreePianoRollNote RollNote(float start, float length, int pitch, bool selected = false)
{
    FreePianoRollNote note;
    note.start = start;
    note.length = length;
    note.pitch = note.placedPitch = static_cast<std::uint8_t>(pitch);
    note.flags = selected ? kNoteSelected : 0;
    return note;
}

// The middle of a row at a step.
FreePointer At(float step, int pitch)
{
    // Pitches count up from the bottom row while y counts down from the top: pitch 60 gives y 115
    // and pitch 71 gives y 5. Positions are not clamped, so At(-3, 69) lies 30 pixels left of the
    // view.
    return {.x = step * 10, .y = 120 - static_cast<float>(pitch - kRoll.minNote) * 10 - 5};
}

class FreeRollEditorTest : public testing::Test {
protected:
    FreeRollEditorTest() { editor.SetView(160, 120, 1); }
    // Loading writes no notes and reports no track length; tests that count `written` or compare
    // all of `trackLengths` depend on this.
    void Load(FreePianoRollNoteList notes, int trackLength = 8)
    {
        editor.ReplaceNotes(std::move(notes));
        editor.SetTrackLength(trackLength);
    }
    void DragFrom(FreePointer from, FreePointer to)
    {
        editor.Press(from);
        editor.Drag(to);
        // Releasing where the drag ended adds no movement of its own.
        editor.Release(to);
    }
    // at() throws on a missing index, so a note that was not created fails the test instead of
    // reading past the list.
    const FreePianoRollNote& Committed(std::size_t i) const { return editor.Committed().at(i); }

    // Declared before the editor, which is constructed with it, so that it is built first and
    // destroyed last.
    Recorder events;
    FreeRollEditor editor{kRoll, events};
};

TEST_F(FreeRollEditorTest, AShortDragMovesByItsOwnLengthALongOneSnaps)
{
    const struct {
        const char* what;
        std::vector<float> drags;  // steps, in order, from the press at 3
        float start;
    } cases[] = {
        {"half a step before passing one step", {3.5f}, 2.5f},
        {"below 0.2 step snaps to the grid", {3.1f}, 2.0f},
        {"1.4 after passing one step snaps to 1", {6.0f, 4.4f}, 3.0f},
    };
    // The press at 3 falls inside the note from 2 to 4, away from its end, so it moves the note. A
    // drag to 3.5 gives 2 + 0.5 = 2.5. In the last case the drag to 6 has gone three steps, so
    // coming back to 4.4 counts as 1 step, not 1.4.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Load({RollNote(2, 2, 64)});
        editor.Press(At(3, 64));
        ASSERT_EQ(editor.Mode(), FreeEditMode::Move);
        for (const float step : c.drags)
            editor.Drag(At(step, 64));
        editor.Release(At(c.drags.back(), 64));
        EXPECT_FLOAT_EQ(Committed(0).start, c.start);
        EXPECT_FLOAT_EQ(Committed(0).length, 2);
    }
}

TEST_F(FreeRollEditorTest, ARightButtonDragEditsNothingButReportsThePitch)
{
    Load({RollNote(2, 2, 64), RollNote(6, 1, 62)});
    // The second drag spans steps 0.5 to 2.5 and pitches 64 to 66, which touches the note starting
    // at 2, so a rectangle selection would show up in its flags.
    for (const float from : {3.f, 0.5f}) {  // on a note, on an empty place
        FreePointer press = At(from, 64);
        press.right = true;
        FreePointer to = At(from + 2, 66);
        to.right = true;
        DragFrom(press, to);
    }
    EXPECT_FLOAT_EQ(Committed(0).start, 2);
    EXPECT_EQ(Committed(0).pitch, 64);
    EXPECT_FALSE(Committed(0).IsSelected()) << "no rectangle selection either";
    EXPECT_EQ(events.hovered.back(), 66);
}

TEST_F(FreeRollEditorTest, MovesStopAtTheEdgesOfTheRoll)
{
    Load({RollNote(1, 2, 64, true), RollNote(4, 1, 70, true)});
    // The drag asks for 5 steps left and 5 rows up. The first note can go only 1 step left and the
    // second only 1 row up, from 70 to 71, and both notes take these limits, which keeps them 3
    // steps and 6 rows apart.
    DragFrom(At(2, 64), At(-3, 69));
    EXPECT_FLOAT_EQ(Committed(0).start, 0) << "the left edge";
    EXPECT_EQ(Committed(0).pitch, 65) << "the upper note reached the top row";
    EXPECT_EQ(Committed(1).pitch, 71);
    EXPECT_FLOAT_EQ(Committed(1).start, 3);
}

TEST_F(FreeRollEditorTest, PitchNeverPassesTheLastMidiNote)
{
    // Eight rows from 120 end exactly at 127, so any upward move of that note would leave both the
    // rows and the MIDI range.
    const FreeRollGrid top{.rows = 8, .minNote = 120, .trackMax = 16};
    FreeRollEditor roll(top, events);
    roll.SetView(160, 80, 1);
    roll.ReplaceNotes({RollNote(0, 2, 127, true)});
    roll.Key(FreeRollKey::SelectAll, false, false);
    roll.Key(FreeRollKey::Up, true, false);
    // back() on an empty list is undefined, so the test has to stop here if nothing was written.
    ASSERT_FALSE(events.written.empty());
    EXPECT_EQ(events.written.back().at(0).pitch, 127);
}

TEST_F(FreeRollEditorTest, ResizingTheEndKeepsATenthOfAStep)
{
    Load({RollNote(2, 2, 64)});
    // A press at 3.9 is close enough to the end at 4 to grab it. Dragging it to 0 would make the
    // length negative, so the minimum applies.
    DragFrom(At(3.9f, 64), At(0, 64));
    EXPECT_FLOAT_EQ(Committed(0).length, 0.1f);
}

TEST_F(FreeRollEditorTest, ARectangleSelectsWhatItCrossesAndTheRangeSpansIt)
{
    Load({RollNote(1, 1, 61), RollNote(3, 1, 62), RollNote(8, 1, 61)});
    // The corners at 0.4 and 4.2 become a range on whole steps, 0 to 4. The note at 8 shares a row
    // with the first but lies beyond the rectangle.
    DragFrom(At(0.4f, 60), At(4.2f, 63));
    EXPECT_TRUE(Committed(0).IsSelected());
    EXPECT_TRUE(Committed(1).IsSelected());
    EXPECT_FALSE(Committed(2).IsSelected());
    EXPECT_FLOAT_EQ(editor.Range().start, 0);
    EXPECT_FLOAT_EQ(editor.Range().end, 4);
    // The whole gesture writes once, however many calls it takes.
    EXPECT_EQ(events.written.size(), 1u);
}

TEST_F(FreeRollEditorTest, ADoubleClickAddsReplacesOrDeletes)
{
    Load({RollNote(3.5f, 2, 64), RollNote(7.5f, 0.25f, 65)});
    // Step 5.5 is free on row 65, so a note is added at the start of its step, 5, and sorted
    // between the notes at 3.5 and 7.5.
    editor.DoubleClick(At(5.5f, 65));
    ASSERT_EQ(editor.Committed().size(), 3u);
    EXPECT_FLOAT_EQ(Committed(1).start, 5);
    EXPECT_EQ(Committed(1).velocity, 100);
    editor.DoubleClick(At(4, 64));
    ASSERT_EQ(editor.Committed().size(), 2u) << "a double-click on a note deletes it";
    // 7.1 lies before the note at 7.5 but in the same step, so the new note at 7 takes its place
    // and the count stays at 2.
    editor.DoubleClick(At(7.1f, 65));
    ASSERT_EQ(editor.Committed().size(), 2u);
    EXPECT_FLOAT_EQ(Committed(1).length, 1) << "the note of the same step and pitch is replaced";
    editor.SetScale(1, 0);
    editor.DoubleClick(At(1, 61));
    EXPECT_EQ(editor.Committed().size(), 2u) << "C# is not in C major";
}

TEST_F(FreeRollEditorTest, DuplicateWithoutSelectionDoublesTheTrack)
{
    Load({RollNote(0, 1, 60), RollNote(5, 2, 62)}, 6);
    // The copies are shifted by the track length, 6, and not by the end of the last note, which is
    // 7: 0 becomes 6 and 5 becomes 11.
    editor.Key(FreeRollKey::Duplicate, false, false);
    ASSERT_EQ(editor.Committed().size(), 4u);
    EXPECT_FLOAT_EQ(Committed(2).start, 6);
    EXPECT_FLOAT_EQ(Committed(3).start, 11);
    EXPECT_FALSE(Committed(3).IsSelected());
    EXPECT_EQ(events.trackLengths, std::vector<int>{12});
    Load({RollNote(0, 1, 60), RollNote(5, 2, 62), RollNote(10, 1, 64)}, 12);
    // The copies would start at 12, 17 and 22; only the first is below 16, which makes four notes.
    editor.Key(FreeRollKey::Duplicate, false, false);
    EXPECT_EQ(events.trackLengths.back(), 16) << "capped at the roll's length";
    EXPECT_EQ(editor.Committed().size(), 4u) << "the copies from step 16 on are left out";
}

TEST_F(FreeRollEditorTest, DuplicateRepeatsTheSelectionAfterItAndKeepsItSelected)
{
    Load({RollNote(1, 1, 60, true), RollNote(2, 2, 62, true), RollNote(9, 1, 64)});
    editor.SetRange({1, 4});
    // The range from 1 to 4 is three steps long, so the copies of 1 and 2 start at 4 and 5, ahead
    // of the untouched note at 9.
    editor.Duplicate();
    ASSERT_EQ(editor.Committed().size(), 5u);
    EXPECT_FLOAT_EQ(Committed(2).start, 4);
    EXPECT_FLOAT_EQ(Committed(3).start, 5);
    EXPECT_TRUE(Committed(3).IsSelected());
    EXPECT_EQ(events.trackLengths, std::vector<int>{8}) << "the track keeps its length";
}

TEST_F(FreeRollEditorTest, TransposeMovesEveryNoteOrNone)
{
    Load({RollNote(0, 1, 60), RollNote(2, 1, 69)});
    editor.Transpose(3);
    EXPECT_EQ(Committed(1).pitch, 69) << "72 is past the rows";
    editor.Transpose(2);
    // This also proves that the refused transpose left the first note alone: otherwise it would
    // now be at 65.
    EXPECT_EQ(Committed(0).pitch, 62);
    EXPECT_EQ(Committed(1).pitch, 71);
}

TEST_F(FreeRollEditorTest, LegatoRunsEachNoteToTheNextAndTheLastToTheTrackEnd)
{
    Load({RollNote(0, 1, 60), RollNote(2, 1, 62), RollNote(5, 0.5f, 64)}, 8);
    editor.Legato();
    EXPECT_FLOAT_EQ(Committed(0).length, 2);
    EXPECT_FLOAT_EQ(Committed(1).length, 3);
    EXPECT_FLOAT_EQ(Committed(2).length, 3);
}

TEST_F(FreeRollEditorTest, PasteNearTheEndStopsAtTheFirstNoteOutsideTheTrack)
{
    Load({RollNote(0, 1, 60, true), RollNote(2, 1, 62, true), RollNote(4, 1, 64, true)});
    editor.Key(FreeRollKey::Copy, false, false);
    // A plain click on an empty place sets where the paste begins, here step 13. The copies fall
    // on 13, 15 and 17; the last is past the roll's 16 steps. The track length of 8 is not the
    // limit.
    editor.Press(At(13.2f, 70));
    editor.Release(At(13.2f, 70));
    editor.Key(FreeRollKey::Paste, false, false);
    ASSERT_EQ(editor.Committed().size(), 5u);
    EXPECT_FLOAT_EQ(Committed(4).start, 15);
}

TEST_F(FreeRollEditorTest, RightAndLeftStepBetweenTheGridAndTheNotesOffset)
{
    Load({RollNote(2.25f, 1, 64, true)});
    editor.Key(FreeRollKey::SelectAll, false, false);
    // The note's offset in its step is 0.25, so moving right stops in turn at the next whole step
    // and at that step plus 0.25.
    const float expected[] = {3.0f, 3.25f, 4.0f};
    for (const float start : expected) {
        editor.Key(FreeRollKey::Right, false, false);
        EXPECT_FLOAT_EQ(events.written.back().at(0).start, start);
    }
    editor.Key(FreeRollKey::Left, false, false);
    EXPECT_FLOAT_EQ(events.written.back().at(0).start, 3.25f);
    EXPECT_FLOAT_EQ(Committed(0).start, 2.25f) << "a run of nudges stays in the working copy";
}

TEST_F(FreeRollEditorTest, VelocityDragsStopAtTheLimits)
{
    Load({RollNote(2, 2, 64, true)});
    FreePointer from = At(3, 64);
    from.alt = true;
    // Copied after alt is set, so the drag and the release carry it too.
    FreePointer to = from;
    to.y -= 60;
    DragFrom(from, to);
    EXPECT_EQ(Committed(0).velocity, 127);
}

TEST_F(FreeRollEditorTest, ImportRaisesALowFileByAnOctaveAndDropsWhatStillFallsOutside)
{
    const struct {
        const char* what;
        std::vector<int> pitches;
        std::vector<int> kept;
    } cases[] = {
        {"an octave below", {48, 52}, {60, 64}},
        {"too wide to fit: the low ones go", {50, 64}, {64}},
        {"above the rows", {75, 80}, {63, 68}},
        {"inside", {61, 71}, {61, 71}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FreePianoRollNoteList notes;
        for (const int pitch : c.pitches)
            notes.push_back(RollNote(static_cast<float>(notes.size()), 1, pitch));
        // Import replaces the notes of the previous case, so no reload is needed. The shift is a
        // whole octave: 48 and 52 go up by 12, 75 and 80 go down by 12. Raising 50 and 64 would
        // put 64 at 76, above the top row 71, so they stay and 50 is dropped.
        editor.ImportNotes(notes);
        std::vector<int> kept;
        for (const FreePianoRollNote& note : editor.Committed())
            kept.push_back(note.pitch);
        EXPECT_EQ(kept, c.kept);
    }
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
