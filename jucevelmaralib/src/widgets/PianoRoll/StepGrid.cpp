/*
 * Holds the notes of a step sequencer as flat arrays of floats, row after row, and carries out the
 * edits on them. A cell's state is the length in steps of the note starting there, or 0, so a cell
 * in the middle of a note also reads 0 and its note has to be searched for to the left. Most edits
 * therefore resolve the given cell to the note's start first, then clear or cut what is in the
 * way, then write. An edit that returns false has left the notes alone, while true can also mean
 * that nothing needed changing or that the move was turned down. The functions at the end convert
 * between floats and the bytes of a parameter block.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/StepGrid.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace Velmara::JuceVelmaraLib {

// A value array stays empty when its flag is off, so code must test the flag before indexing it.
// The initialisers of param1 and param2 read state.size(), so state has to be declared ahead of
// them in the class. A current step of -1 lies outside the grid, and tracks start at full length.
StepGrid::StepGrid(unsigned rows, unsigned steps, bool hasParam1, bool hasParam2)
    : state(static_cast<std::size_t>(rows) * steps, 0.0f),
      param1(hasParam1 ? state.size() : 0, 0.0f),
      param2(hasParam2 ? state.size() : 0, 0.0f),
      trackLength(rows, static_cast<float>(steps)),
      currentStep(rows, -1.0f),
      positionInStep(rows, 0.0f),
      mRows(static_cast<int>(rows)),
      mSteps(static_cast<int>(steps)),
      mHasParam1(hasParam1),
      mHasParam2(hasParam2)
{}

// A note covers a step if its length exceeds the distance from its start: length 2 at step 5
// covers 6 (2 > 1) but not 7 (2 > 2 fails). A note that falls short doesn't end the search, as a
// longer one may start further left. Returns -1 if none covers the step.
int StepGrid::FindNoteStart(int row, int step) const
{
    if (!Contains(row, step))
        return -1;
    for (int s = step; s >= 0; --s) {
        const float length = State(row, s);
        if (length != 0.0f && length > static_cast<float>(step - s))
            return s;
    }
    return -1;
}

// The same search at a fractional position, which respects partial lengths: length 1.5 at step 5
// is found at 6.4 but not at 6.6, although FindNoteStart finds it for the whole step 6.
int StepGrid::FindNoteStartAt(int row, float position) const
{
    const int step = static_cast<int>(position);
    if (!Contains(row, step))
        return -1;
    for (int s = step; s >= 0; --s) {
        const float length = State(row, s);
        if (length != 0.0f && length > position - static_cast<float>(s))
            return s;
    }
    return -1;
}

// Notes that merely pass through the column are not counted.
int StepGrid::CountStarts(int step) const
{
    int count = 0;
    for (int r = 0; r < mRows; ++r)
        count += State(r, step) > 0.0f ? 1 : 0;
    return count;
}

bool StepGrid::MayStartIn(int step, int ownRow) const
{
    // Zero or less means no limit.
    const int limit = options.maxStepsPerColumn <= 0 ? mRows : options.maxStepsPerColumn;
    if (limit >= mRows)
        return true;
    // A note already in this column isn't counted against itself. With a limit of 2 and two
    // starts, moving one of them within the column passes, since 2 - 1 < 2.
    const int own = ownRow >= 0 && State(ownRow, step) > 0.0f ? 1 : 0;
    return CountStarts(step) - own < limit;
}

bool StepGrid::AddNote(int row, int step)
{
    if (!Contains(row, step))
        return false;
    // A cell already covered counts as success and keeps its note.
    if (FindNoteStart(row, step) >= 0)
        return true;
    // Free drawing skips the limit because the loop below empties the column anyway.
    if (!options.freeDraw && !MayStartIn(step))
        return false;
    // Remembers the second value of the note being replaced, so that redrawing a column in free
    // draw keeps it. A negative number means there was none.
    float kept = -1.0f;
    for (int r = 0; options.freeDraw && r < mRows; ++r) {
        if (mHasParam2 && State(r, step) > 0.0f)
            kept = Param2(r, step);
        state[Index(r, step)] = 0.0f;
    }
    const std::size_t at = Index(row, step);
    state[at] = 1.0f;
    // In free draw the row itself is the value: row 3 with a scale of 4 gives 0.75.
    if (mHasParam1)
        param1[at] = options.freeDraw
                         ? (options.param1Scale == 0
                                ? 0.0f
                                : static_cast<float>(row) / static_cast<float>(options.param1Scale))
                         : options.param1Default;
    // Without resetParam2 the cell keeps whatever second value it already had.
    if (mHasParam2 && options.resetParam2)
        param2[at] = kept >= 0.0f ? kept : options.param2Default;
    edit.pressLength = edit.currentLength = 1.0f;
    return true;
}

// The step may be anywhere in the note. Without stepEdit the note stays and just its values go
// back to the defaults. An empty cell still returns true, and clearEdit then still applies.
bool StepGrid::EraseNote(int row, int step, bool clearEdit)
{
    if (!Contains(row, step))
        return false;
    const int first = FindNoteStart(row, step);
    if (first >= 0) {
        if (options.stepEdit)
            state[Index(row, first)] = 0.0f;
        if (mHasParam1)
            param1[Index(row, first)] = options.param1Default;
        // Free draw shares the second value over the column, so it is reset in all rows there,
        // otherwise in the note's own row.
        for (int r = 0; mHasParam2 && options.resetParam2 && r < mRows; ++r)
            if (r == row || options.freeDraw)
                param2[Index(r, first)] = options.param2Default;
    }
    if (!clearEdit)
        return true;
    // With a selection only this note leaves it, and the edited cell stays as it is.
    if (options.multiSelect && !selection.empty())
        std::erase(selection, GridCell{row, first});
    else {
        edit.cell = {};
        edit.ClearOffsets();
    }
    return true;
}

void StepGrid::ResetValues(int row, int step)
{
    if (mHasParam1)
        param1[Index(row, step)] = options.param1Default;
    if (mHasParam2)
        param2[Index(row, step)] = options.param2Default;
}

// Both ends are included and clipped to the row. If first is above last nothing happens, which
// SetNoteEnd relies on for a note of one step. The row is not checked.
void StepGrid::ClearCells(int row, int first, int last)
{
    for (int s = std::max(first, 0); s <= std::min(last, mSteps - 1); ++s) {
        state[Index(row, s)] = 0.0f;
        ResetValues(row, s);
    }
}

void StepGrid::FollowEdit(GridCell to)
{
    // Has to compare before hovered is overwritten, or a target equal to the old cell would not
    // move along.
    if (editTarget == hovered)
        editTarget = to;
    hovered = to;
}

bool StepGrid::MoveNoteStart(int row, int from, int to)
{
    if (!Contains(row, from) || !Contains(row, to) || from == to)
        return false;
    // The given cell may be in the middle of the note. From here on `from` is its real start and
    // may equal `to`.
    from = FindNoteStart(row, from);
    if (from < 0)
        return false;
    // In a full column the drag offsets and the length go back to their state at the press, and
    // the notes stay.
    if (!MayStartIn(to, from == to ? row : -1)) {
        edit.stepOffset = 0, edit.endOffset = 0.0f, edit.currentLength = edit.pressLength;
        return true;
    }
    // Keeps the end in place: a note at 4 with length 3 ends at 7, so starting at 6 it gets 1 and
    // starting at 2 it gets 5.
    const float moved = State(row, from) + static_cast<float>(from - to);
    // Dragged to its end or beyond, the note would have no length left, so it is kept as it was.
    if (from < to && moved <= 0.0f)
        return true;
    PlaceStart(row, from, to, moved);
    FollowEdit({row, to});
    return true;
}

// The note starting at `from` starts at `to` with the length `moved` and its values: the cells it
// left get the default values, the cells it now covers are cleared, a note it reaches is cut.
void StepGrid::PlaceStart(int row, int from, int to, float moved)
{
    // Read before the cells are cleared, because ClearCells resets the values at the old start.
    const float p1 = mHasParam1 ? Param1(row, from) : 0.0f;
    const float p2 = mHasParam2 ? Param2(row, from) : 0.0f;
    if (from < to) {
        ClearCells(row, from, to - 1);
    } else {
        CutBefore(row, to, from);
        // Includes the old start: from 4 to 2 clears steps 3 and 4.
        for (int s = to + 1; s <= from; ++s)
            state[Index(row, s)] = 0.0f;
    }
    state[Index(row, to)] = moved;
    if (mHasParam1)
        param1[Index(row, to)] = p1;
    if (mHasParam2)
        param2[Index(row, to)] = p2;
}

// A note other than the one starting at keepStart that covers `step` ends before it.
void StepGrid::CutBefore(int row, int step, int keepStart)
{
    // A note at 1 with length 4 cut at step 3 keeps 3 - 1 = 2. One that starts at `step` itself
    // gets 0 and so disappears.
    const int other = FindNoteStart(row, step);
    if (other >= 0 && other != keepStart)
        state[Index(row, other)] = static_cast<float>(step - other);
}

// `last` is the last covered step, so 5 to 7 gives length 3. Other notes starting in between are
// removed.
bool StepGrid::SetNoteEnd(int row, int first, int last)
{
    if (!Contains(row, first) || !Contains(row, last) || last < first)
        return false;
    first = FindNoteStart(row, first);
    if (first < 0)
        return false;
    ClearCells(row, first + 1, last);
    state[Index(row, first)] = static_cast<float>(last - first + 1);
    return true;
}

// The fractional form: first 5 and end 6.5 give length 2.5, and rounding up clears steps 6 and 7.
bool StepGrid::SetNoteEndAt(int row, int first, float end)
{
    // Written as a negated comparison so that a NaN end is refused too.
    if (!Contains(row, first) || !(end < static_cast<float>(mSteps)) ||
        end < static_cast<float>(first) - 0.5f)
        return false;
    first = FindNoteStart(row, first);
    if (first < 0)
        return false;
    ClearCells(row, first + 1, static_cast<int>(std::ceil(end)));
    state[Index(row, first)] = end - static_cast<float>(first) + 1.0f;
    return true;
}

bool StepGrid::MoveNote(GridCell from, GridCell to, bool copy, float length)
{
    if (!Contains(from.row, from.step) || !Contains(to.row, to.step) || from == to)
        return false;
    if (!MayStartIn(to.step, to.step == from.step ? from.row : -1)) {
        edit.stepOffset = 0, edit.endOffset = 0.0f;
        return true;
    }
    const int first = FindNoteStart(from.row, from.step);
    if (first < 0)
        return true;
    // A nonzero length replaces the stored one.
    const float value = length != 0.0f ? length : State(from.row, first);
    const int span = static_cast<int>(std::ceil(value));
    // The whole note must fit in the row: with 8 steps and length 2.5 it spans 3 cells, so it can
    // start at 5 at the latest. Otherwise it stays where it is.
    if (to.step + span - 1 > mSteps - 1)
        return true;
    const float p1 = mHasParam1 ? Param1(from.row, first) : 0.0f;
    const float p2 = mHasParam2 ? Param2(from.row, first) : 0.0f;
    if (!copy)
        state[Index(from.row, first)] = 0.0f;
    // Within the same row the note's own start is spared, which matters for a copy, whose original
    // is still in the grid. In another row -1 matches no start, so whichever note covers the
    // target is cut.
    CutBefore(to.row, to.step, to.row == from.row ? first : -1);
    // The length goes into the first cell only, the values into each covered cell.
    for (int s = to.step; s < to.step + span; ++s) {
        state[Index(to.row, s)] = s == to.step ? value : 0.0f;
        if (mHasParam1)
            param1[Index(to.row, s)] = p1;
        if (mHasParam2)
            param2[Index(to.row, s)] = p2;
    }
    FollowEdit(to);
    return true;
}

// Gives a number of cells, not a position: whole steps of the length, no more than are left in the
// row.
int StepGrid::RowEnd(int step, float length) const
{
    return std::min(static_cast<int>(length), mSteps - step);
}

bool StepGrid::ChangeParam(int which, int row, int step, float delta)
{
    if (!Contains(row, step) || (which == 1 ? !mHasParam1 : !mHasParam2))
        return false;
    const int first = FindNoteStart(row, step);
    const int start = first >= 0 ? first : step;
    float& dragStart = which == 1 ? dragStart1 : dragStart2;
    std::vector<float>& values = Values(which);
    // A negative dragStart means the drag has just begun, and the value at that moment is kept.
    // Later deltas count from it: 0.2 and then 0.3 from 0 give 0.3, not 0.5. Nothing here makes it
    // negative again, so that has to happen between drags.
    if (dragStart < 0.0f)
        dragStart = values[Index(row, start)];
    const float value = std::clamp(dragStart + delta, 0.0f, 1.0f);
    // At least one cell, so a cell without a note, or with one shorter than a step, can be changed
    // too.
    const int cells = std::max(1, RowEnd(start, State(row, start)));
    for (int s = start; s < start + cells; ++s)
        values[Index(row, s)] = value;
    return true;
}

// Takes the step before the row, unlike the other methods. It replaces the selection with the
// start cells of all notes touching the rectangle, so a start may lie to its left.
void StepGrid::SelectRect(int step, int row, int width, int height)
{
    edit.pressLength = edit.currentLength;
    selection.clear();
    for (int s = std::max(step, 0); s < std::min(step + width, mSteps); ++s)
        for (int r = std::max(row, 0); r < std::min(row + height, mRows); ++r) {
            const GridCell note{r, FindNoteStart(r, s)};
            // A note three steps long turns up in three columns but is listed once.
            if (note.step >= 0 && std::find(selection.begin(), selection.end(), note) == selection.end())
                selection.push_back(note);
        }
}

bool StepGrid::SetTargetLength(float value)
{
    const GridCell target = SlotTarget();
    if (!Contains(target.row, target.step))
        return false;
    // The value is a fraction of all steps, cut off at the row's end: with 32 steps, 0.25 gives 8,
    // and at step 30 no more than 2. NaN passes through clamp, so the next line turns it into 0.
    const float length =
        std::clamp(value * static_cast<float>(mSteps), 0.0f, static_cast<float>(mSteps - target.step));
    state[Index(target.row, target.step)] = std::isfinite(length) ? length : 0.0f;
    edit.pressLength = edit.currentLength = State(target.row, target.step);
    return true;
}

bool StepGrid::SetTargetParam(int which, float value)
{
    const GridCell target = SlotTarget();
    if (!Contains(target.row, target.step) || (which == 1 ? !mHasParam1 : !mHasParam2))
        return false;
    Values(which)[Index(target.row, target.step)] = value;
    return true;
}

bool StepGrid::SetRowParam1(int row, float value)
{
    if (!mHasParam1 || row < 0 || row >= mRows)
        return false;
    std::fill_n(param1.begin() + static_cast<std::ptrdiff_t>(Index(row, 0)), mSteps, value);
    return true;
}

// Lengths from the block are fitted to the grid, so no loaded note runs past its row: at step 6 of
// 8 the most is 2. A block that is too short leaves the remaining cells as they were, apart from
// this fitting.
void StepGrid::LoadState(std::span<const std::uint8_t> block)
{
    DecodeFloats(block, state);
    for (int r = 0; r < mRows; ++r)
        for (int s = 0; s < mSteps; ++s) {
            float& length = state[Index(r, s)];
            length = std::isfinite(length) ? std::clamp(length, 0.0f, static_cast<float>(mSteps - s)) : 0.0f;
        }
}

GridCell StepGrid::ReportedCell() const
{
    // The inner max keeps the upper bound from dropping below the lower one, which clamp requires.
    const auto clamp = [](int value, int count) { return std::clamp(value, 0, std::max(count - 1, 0)); };
    if (mRows == 0 || mSteps == 0)
        return {};
    return {clamp(edit.cell.row + edit.rowOffset, mRows), clamp(edit.cell.step + edit.stepOffset, mSteps)};
}

void StepGrid::EqualiseTrackLengths()
{
    // max_element would return the end iterator here, which must not be dereferenced.
    if (trackLength.empty())
        return;
    const float longest = *std::max_element(trackLength.begin(), trackLength.end());
    std::fill(trackLength.begin(), trackLength.end(), longest);
}

// Writes the low byte first whatever the host's order: 1.0f is 0x3F800000 and becomes 00 00 80 3F.
std::vector<std::uint8_t> EncodeFloats(std::span<const float> values)
{
    std::vector<std::uint8_t> block;
    block.reserve(values.size() * 4);
    for (const float value : values) {
        const auto word = std::bit_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8)
            block.push_back(static_cast<std::uint8_t>(word >> shift));
    }
    return block;
}

// Tells whether any value changed. Surplus bytes and surplus values are both ignored.
bool DecodeFloats(std::span<const std::uint8_t> block, std::vector<float>& values)
{
    bool changed = false;
    for (std::size_t i = 0; i < std::min(block.size() / 4, values.size()); ++i) {
        std::uint32_t word = 0;
        for (std::size_t b = 0; b < 4; ++b)
            word |= static_cast<std::uint32_t>(block[i * 4 + b]) << (8 * b);
        const auto value = std::bit_cast<float>(word);
        // Compares bits, not floats: NaN never equals itself and would otherwise count as a change
        // every time.
        changed = changed || std::bit_cast<std::uint32_t>(values[i]) != word;
        values[i] = value;
    }
    return changed;
}

}  // namespace Velmara::JuceVelmaraLib
