/*
 * Checks StepGrid on its own, with no widget around it. A test usually writes a row as a string
 * straight into the public state vector, calls one operation, and compares the row text, the note
 * values or the pending edit afterwards. The strings show a length only at a note's first cell, so
 * "3..2...." is a note on steps 0 to 2 followed by one on steps 3 and 4. Several expectations pin
 * the answer as well as the effect, because some operations answer true even when the row stays as
 * it was.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/StepGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

// A row written as one character per cell: the length of a note's first cell, '.' for 0.
std::string Row(const StepGrid& grid, int row)
{
    // The cast drops fractions, so 2.5 would print as '2'. Tests with half-step lengths therefore
    // compare State directly. Only lengths below 10 print as a digit.
    std::string text;
    for (int s = 0; s < grid.Steps(); ++s) {
        const float length = grid.State(row, s);
        text += length == 0.0f ? '.' : static_cast<char>('0' + static_cast<int>(length));
    }
    return text;
}

// Needs at least Steps() characters, since each one is read by index. It writes the state only:
// param1 and param2 keep what they held, and no length is checked against the row's end.
void SetRow(StepGrid& grid, int row, const std::string& text)
{
    for (int s = 0; s < grid.Steps(); ++s)
        grid.state[grid.Index(row, s)] = text[static_cast<std::size_t>(s)] == '.'
                                             ? 0.0f
                                             : static_cast<float>(text[static_cast<std::size_t>(s)] - '0');
}

TEST(StepGrid, FindsTheNoteCoveringACell)
{
    StepGrid grid(1, 8);
    SetRow(grid, 0, "3..2....");
    const int expected[] = {0, 0, 0, 3, 3, -1, -1, -1};
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(grid.FindNoteStart(0, s), expected[s]) << "step " << s;
    EXPECT_EQ(grid.FindNoteStart(0, 8), -1);
    EXPECT_EQ(grid.FindNoteStart(1, 0), -1);
    // A length of 1.5 from step 0 covers positions 0 up to but not including 1.5, so 1.0 finds the
    // note and 1.5 does not.
    grid.state[0] = 1.5f;
    EXPECT_EQ(grid.FindNoteStartAt(0, 1.0f), 0);
    EXPECT_EQ(grid.FindNoteStartAt(0, 1.5f), -1);
}

TEST(StepGrid, AddingRespectsTheNoteStartsAllowedPerStep)
{
    StepGrid grid(8, 4, true, true);
    grid.options.maxStepsPerColumn = 2;
    grid.options.param1Default = 0.25f;
    // This note starts at step 0 and only passes through step 2, so both permitted starts in step
    // 2 are still free.
    SetRow(grid, 0, "3...");
    EXPECT_TRUE(grid.AddNote(1, 2));
    EXPECT_TRUE(grid.AddNote(2, 2)) << "the note covering step 2 from step 0 does not count";
    EXPECT_FALSE(grid.AddNote(3, 2));
    EXPECT_EQ(grid.State(3, 2), 0.0f);
    EXPECT_TRUE(grid.AddNote(0, 1)) << "covered already";
    EXPECT_EQ(Row(grid, 0), "3...");
    EXPECT_FLOAT_EQ(grid.Param1(1, 2), 0.25f);
    // Rows run from 0 to 7, so row 8 lies outside the grid.
    EXPECT_FALSE(grid.AddNote(8, 0));
}

TEST(StepGrid, FreeDrawReplacesTheStepsNoteAndKeepsItsParam2)
{
    StepGrid grid(8, 4, true, true);
    grid.options.freeDraw = true;
    grid.options.param2Default = 0.1f;
    // The note that free drawing will replace sits in another row of the same step. Its param2 of
    // 0.7 differs from the default of 0.1, which shows which of the two the new note takes.
    grid.state[grid.Index(5, 1)] = 1.0f;
    grid.param2[grid.Index(5, 1)] = 0.7f;
    EXPECT_TRUE(grid.AddNote(2, 1));
    EXPECT_EQ(grid.State(5, 1), 0.0f);
    EXPECT_EQ(grid.State(2, 1), 1.0f);
    EXPECT_FLOAT_EQ(grid.Param2(2, 1), 0.7f);
    // In free drawing param1 comes from the row rather than from param1Default: row 2 over the
    // default scale of 127.
    EXPECT_FLOAT_EQ(grid.Param1(2, 1), 2.0f / 127.0f);
    EXPECT_TRUE(grid.AddNote(3, 2));
    EXPECT_FLOAT_EQ(grid.Param2(3, 2), 0.1f) << "an empty step gives the default";
}

TEST(StepGrid, ErasingWithoutStepEditResetsOnlyTheValues)
{
    StepGrid grid(2, 4, true, true);
    // Assigning a whole options object puts every field not named here back to its default, so
    // resetParam2 stays true and param2 is reset too.
    grid.options = {.stepEdit = false, .param1Default = 0.5f, .param2Default = 0.25f};
    SetRow(grid, 1, ".2..");
    grid.param1[grid.Index(1, 1)] = 0.9f;
    grid.param2[grid.Index(1, 1)] = 0.9f;
    grid.edit.cell = {1, 1};
    // Step 2 is inside the note that starts at step 1, so the reset has to reach the values stored
    // at the start cell. Multi-select is off, hence clearEdit clears the edited cell.
    EXPECT_TRUE(grid.EraseNote(1, 2, true));
    EXPECT_EQ(Row(grid, 1), ".2..");
    EXPECT_FLOAT_EQ(grid.Param1(1, 1), 0.5f);
    EXPECT_FLOAT_EQ(grid.Param2(1, 1), 0.25f);
    EXPECT_FALSE(grid.edit.cell.IsSet());
    grid.options.stepEdit = true;
    EXPECT_TRUE(grid.EraseNote(1, 1, false));
    EXPECT_EQ(Row(grid, 1), "....");
}

TEST(StepGrid, ErasingASelectedNoteOnlyDropsItFromTheSelection)
{
    StepGrid grid(2, 4);
    grid.options.multiSelect = true;
    SetRow(grid, 0, "2.1.");
    grid.selection = {{0, 0}, {0, 2}};
    grid.edit.cell = {0, 2};
    // Step 1 is covered by the note starting at step 0, so it is the entry {0, 0} that leaves the
    // selection. With multi-select on, the edited cell stays set.
    grid.EraseNote(0, 1, true);
    EXPECT_EQ(grid.selection, (std::vector<GridCell>{{0, 2}}));
    EXPECT_EQ(grid.edit.cell, (GridCell{0, 2}));
}

TEST(StepGrid, MovingAStartShortensOrLengthensTheNote)
{
    // The note's end stays fixed while its start moves. "..4....." covers steps 2 to 5, so a start
    // at 4 leaves length 2. In the third case the note on 3 and 4 grows to cover 1 to 4, and the
    // note at 0 is cut from 2 to 1. The refused move in the last case still answers true.
    const struct {
        const char* what;
        const char* row;
        int from, to;
        const char* expected;
    } cases[] = {
        {"shortened", "..4.....", 2, 4, "....2..."},
        {"lengthened", "..2.....", 2, 0, "4......."},
        {"cuts the note it reaches", "2..2....", 3, 1, "14......"},
        {"a start past the end changes nothing", "..2.....", 2, 4, "..2....."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StepGrid grid(1, 8);
        SetRow(grid, 0, c.row);
        EXPECT_TRUE(grid.MoveNoteStart(0, c.from, c.to));
        EXPECT_EQ(Row(grid, 0), c.expected);
    }
}

TEST(StepGrid, AMovedStartCarriesTheValuesAndTheEditTarget)
{
    StepGrid grid(1, 8, true, true);
    SetRow(grid, 0, "..3.....");
    // With a single row, a cell's index equals its step, so values can be addressed by step alone.
    grid.param1[2] = 0.6f;
    grid.editTarget = grid.hovered = {0, 2};
    grid.MoveNoteStart(0, 2, 3);
    EXPECT_FLOAT_EQ(grid.Param1(0, 3), 0.6f);
    // The cell left behind falls back to param1Default, which is 0 here.
    EXPECT_FLOAT_EQ(grid.Param1(0, 2), 0.0f);
    EXPECT_EQ(grid.editTarget, (GridCell{0, 3}));
    EXPECT_EQ(grid.hovered, (GridCell{0, 3}));
}

TEST(StepGrid, AStartMovedIntoAFullStepUndoesTheDrag)
{
    StepGrid grid(4, 8);
    grid.options.maxStepsPerColumn = 1;
    SetRow(grid, 0, "1.......");
    SetRow(grid, 1, ".3......");
    // The edit fields imitate a drag in progress: one step to the left, with the length grown from
    // 3 to 4. Row 0 already uses the only start allowed in step 0, so the offset must return to 0
    // and the current length to the pressed one.
    grid.edit.stepOffset = -1;
    grid.edit.pressLength = 3.0f;
    grid.edit.currentLength = 4.0f;
    EXPECT_TRUE(grid.MoveNoteStart(1, 1, 0));
    EXPECT_EQ(Row(grid, 1), ".3......");
    EXPECT_EQ(grid.edit.stepOffset, 0);
    EXPECT_FLOAT_EQ(grid.edit.currentLength, 3.0f);
}

TEST(StepGrid, SettingTheEndClearsTheCellsTheNoteNowCovers)
{
    StepGrid grid(1, 8, true, false);
    SetRow(grid, 0, "1..1....");
    grid.param1[3] = 0.5f;
    // The last step is inclusive: from 0 to 4 gives length 5. The note at step 3 is swallowed and
    // its param1 returns to the default.
    EXPECT_TRUE(grid.SetNoteEnd(0, 0, 4));
    EXPECT_EQ(Row(grid, 0), "5.......");
    EXPECT_FLOAT_EQ(grid.Param1(0, 3), 0.0f);
    EXPECT_FALSE(grid.SetNoteEnd(0, 0, 8));
    EXPECT_FALSE(grid.SetNoteEnd(0, 6, 7)) << "no note there";
    // A fractional end counts the same way, so an end at 1.5 from step 0 gives 1.5 + 1 = 2.5
    // steps.
    EXPECT_TRUE(grid.SetNoteEndAt(0, 0, 1.5f));
    EXPECT_FLOAT_EQ(grid.State(0, 0), 2.5f);
    EXPECT_FALSE(grid.SetNoteEndAt(0, 0, 8.0f));
}

TEST(StepGrid, MovingANote)
{
    // Each case moves the note at step 0 and expects true, even when nothing moves. Length 3 at
    // step 6 would need steps 6 to 8, but the row ends at 7. In the cut case the note on 3 to 5
    // keeps only step 3, because the moved one takes 4 to 6.
    const struct {
        const char* what;
        const char* row;
        GridCell to;
        bool copy;
        const char* expected;
    } cases[] = {
        {"to the right", "3.......", {0, 2}, false, "..3....."},
        {"past the last step: nothing", "3.......", {0, 6}, false, "3......."},
        {"onto another's start: it disappears", "3....2..", {0, 5}, false, ".....3.."},
        {"a note covering the target is cut", "3..3....", {0, 4}, false, "...13..."},
        {"duplicated", "2.......", {0, 4}, true, "2...2..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StepGrid grid(1, 8);
        SetRow(grid, 0, c.row);
        EXPECT_TRUE(grid.MoveNote({0, 0}, c.to, c.copy, 0.0f));
        EXPECT_EQ(Row(grid, 0), c.expected);
    }
}

TEST(StepGrid, AMovedNoteTakesItsValuesToAnotherRow)
{
    StepGrid grid(2, 8, true, true);
    SetRow(grid, 0, "2.......");
    grid.param1[0] = grid.param1[1] = 0.4f;
    grid.param2[0] = grid.param2[1] = 0.8f;
    // The note is picked up by its second cell, yet its start lands exactly on the target: the
    // offset inside the note is not added.
    EXPECT_TRUE(grid.MoveNote({0, 1}, {1, 3}, false, 0.0f));
    EXPECT_EQ(Row(grid, 0), "........");
    EXPECT_EQ(Row(grid, 1), "...2....");
    EXPECT_FLOAT_EQ(grid.Param1(1, 4), 0.4f);
    EXPECT_FLOAT_EQ(grid.Param2(1, 3), 0.8f);
    // The move emptied row 0, so no note covers the cell any more.
    EXPECT_FALSE(grid.MoveNote({0, 0}, {0, 0}, false, 0.0f));
}

TEST(StepGrid, AValueDragStartsFromTheNotesValueAndStaysInTheRow)
{
    StepGrid grid(2, 4, true, true);
    grid.state[grid.Index(0, 2)] = 2.0f;
    grid.param1[grid.Index(0, 2)] = 0.5f;
    EXPECT_TRUE(grid.ChangeParam(1, 0, 3, 0.2f));
    // The delta counts from the value at the drag's start, not from the last result: 0.5 + 0.7 =
    // 1.2, clamped to 1.
    EXPECT_TRUE(grid.ChangeParam(1, 0, 3, 0.7f));
    EXPECT_FLOAT_EQ(grid.Param1(0, 2), 1.0f) << "from 0.5, clamped";
    EXPECT_FLOAT_EQ(grid.Param1(0, 3), 1.0f);
    // Without this the next change would still count from 0.5 instead of the current 1.0.
    grid.EndValueDrag();
    grid.state[grid.Index(0, 2)] = 9.0f;  // a length past the row, as a corrupt block could hold
    EXPECT_TRUE(grid.ChangeParam(1, 0, 2, -1.0f));
    EXPECT_FLOAT_EQ(grid.Param1(1, 0), 0.0f) << "the next row is untouched";
    EXPECT_FLOAT_EQ(grid.Param1(0, 3), 0.0f);
}

TEST(StepGrid, TheLengthSlotKeepsTheNoteInsideItsRow)
{
    StepGrid grid(2, 32);
    grid.hovered = {0, 4};
    // No edit target is set, so the hovered cell is used: 0.25 x 32 steps = 8.
    EXPECT_TRUE(grid.SetTargetLength(0.25f));
    EXPECT_FLOAT_EQ(grid.State(0, 4), 8.0f);
    grid.editTarget = {1, 30};
    // The edit target now wins over the hovered cell. The full 32 steps are asked for, but only
    // steps 30 and 31 are left in the row.
    EXPECT_TRUE(grid.SetTargetLength(1.0f));
    EXPECT_FLOAT_EQ(grid.State(1, 30), 2.0f);
    EXPECT_FLOAT_EQ(grid.edit.currentLength, 2.0f);
    grid.editTarget = grid.hovered = {};
    EXPECT_FALSE(grid.SetTargetLength(0.5f));
}

TEST(StepGrid, LoadedLengthsAreBroughtIntoTheirRow)
{
    StepGrid grid(2, 4);
    // The 9 sits on the last step of row 0, where only one step fits. The negative length and the
    // NaN in row 1 both become 0.
    const float values[] = {2.0f, 0, 0, 9.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), 0, 0};
    grid.LoadState(EncodeFloats(values));
    EXPECT_EQ(Row(grid, 0), "2..1");
    EXPECT_EQ(Row(grid, 1), "....");
}

TEST(StepGrid, SelectingARectangleTakesEachCoveringNoteOnce)
{
    StepGrid grid(3, 8);
    SetRow(grid, 0, "4.......");
    SetRow(grid, 2, "...1....");
    // The arguments are step first, then row: steps 1 to 3 and rows 0 to 4, cut to the three rows
    // present. The note in row 0 covers all three steps but is listed once, by its start.
    grid.SelectRect(1, 0, 3, 5);
    EXPECT_EQ(grid.selection, (std::vector<GridCell>{{0, 0}, {2, 3}}));
}

TEST(StepGrid, TheReportedCellIsClampedIntoTheGrid)
{
    StepGrid grid(4, 8);
    EXPECT_EQ(grid.ReportedCell(), (GridCell{0, 0}));
    grid.edit.cell = {3, 6};
    grid.edit.stepOffset = 5;
    grid.edit.rowOffset = -1;
    // Row 3 - 1 = 2 is kept, while step 6 + 5 = 11 is clamped to 7.
    EXPECT_EQ(grid.ReportedCell(), (GridCell{2, 7}));
}

TEST(StepGrid, FloatsRoundTripAsLittleEndianWords)
{
    const float values[] = {1.0f, -2.5f};
    const std::vector<std::uint8_t> block = EncodeFloats(values);
    ASSERT_EQ(block.size(), 8u);
    // 1.0f is the word 0x3F800000, so its highest byte comes last in the block.
    EXPECT_EQ(block[3], 0x3F);
    EXPECT_EQ(block[2], 0x80);
    // One element more than the block holds, to show that the surplus keeps its 7.
    std::vector<float> read(3, 7.0f);
    EXPECT_TRUE(DecodeFloats(block, read));
    EXPECT_EQ(read, (std::vector<float>{1.0f, -2.5f, 7.0f}));
    // The same block again changes no element, hence false.
    EXPECT_FALSE(DecodeFloats(block, read));
}

TEST(StepGrid, PolyrhythmOffGivesEveryRowTheLongestTrack)
{
    StepGrid grid(3, 32);
    grid.trackLength = {16, 24, 12};
    grid.EqualiseTrackLengths();
    EXPECT_EQ(grid.trackLength, (std::vector<float>{24, 24, 24}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
