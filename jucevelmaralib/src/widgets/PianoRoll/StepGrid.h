#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A cell of the step grid; -1 coordinates mean none.
struct GridCell {
    int row = -1;
    int step = -1;

    bool IsSet() const { return row >= 0 && step >= 0; }
    bool operator==(const GridCell&) const = default;
};

// The rules of a grid, read from the element.
struct StepGridOptions {
    int maxStepsPerColumn = 0;  // note starts allowed in one step; the row count when 0
    bool freeDraw = false;      // monophonic drawing: a new note clears its step in every row
    bool resetParam2 = true;    // new and erased notes take the default param2
    bool stepEdit = true;       // erasing clears the state, not only the values
    bool multiSelect = false;
    float param1Default = 0.0f;
    float param2Default = 0.0f;
    int param1Scale = 127;  // a free-drawn note's param1 is row / scale
};

// The pending change of the note being pressed, moved or resized.
struct GridEdit {
    GridCell cell;
    int stepOffset = 0;
    float endOffset = 0.0f;
    int rowOffset = 0;
    float pressLength = 0.0f;
    float currentLength = 0.0f;

    void ClearOffsets() { stepOffset = 0, endOffset = 0.0f, rowOffset = 0; }
};

// A step sequencer's notes: rows x steps cells, row-major. A note's first cell holds its length in
// steps (whole, or a multiple of 0.5 in half-step mode), every other cell 0; param1 and param2
// hold each note's two values (0..1), present only when bound. Lengths never reach past their
// row's last step. Operations outside the grid change nothing and answer false.
class StepGrid {
public:
    StepGrid(unsigned rows, unsigned steps, bool hasParam1 = false, bool hasParam2 = false);

    int Rows() const { return mRows; }
    int Steps() const { return mSteps; }
    bool Contains(int row, int step) const { return row >= 0 && row < mRows && step >= 0 && step < mSteps; }
    bool HasParam1() const { return mHasParam1; }
    bool HasParam2() const { return mHasParam2; }
    float State(int row, int step) const { return state[Index(row, step)]; }
    // The state of a cell; 0 outside the grid.
    float LengthAt(GridCell cell) const
    {
        return Contains(cell.row, cell.step) ? State(cell.row, cell.step) : 0.0f;
    }
    float Param1(int row, int step) const { return param1[Index(row, step)]; }
    float Param2(int row, int step) const { return param2[Index(row, step)]; }
    std::size_t Index(int row, int step) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(mSteps) +
               static_cast<std::size_t>(step);
    }

    // The first step of the note covering the cell, or -1 (also outside the grid).
    int FindNoteStart(int row, int step) const;
    // The same from a fractional position (half-step mode).
    int FindNoteStartAt(int row, float position) const;
    // The number of note starts in a step over all rows.
    int CountStarts(int step) const;
    // Whether one more note may start in the step; `ownRow` names a start already there that moves.
    bool MayStartIn(int step, int ownRow = -1) const;

    // Adds a one-step note; true also when a note already covers the cell, false when the step
    // holds as many note starts as allowed.
    bool AddNote(int row, int step);
    // Erases the covering note (its values reset; its state only with step editing). With
    // `clearEdit` the note leaves the selection, or, without one, the edited cell is cleared.
    bool EraseNote(int row, int step, bool clearEdit);
    // Moves the start of the note starting at `from` to `to`, shortening or lengthening it; a note
    // that `to` cuts into is shortened. A full step undoes the pending drag and answers true.
    bool MoveNoteStart(int row, int from, int to);
    // The note covering (row, first) ends at `last`; cells it covers are cleared.
    bool SetNoteEnd(int row, int first, int last);
    // The same with a fractional end position (half-step mode).
    bool SetNoteEndAt(int row, int first, float end);
    // Moves (or with `copy` duplicates) the note covering (row, step); `length` 0 keeps its own.
    // A note that would pass the last step does not move; a note in the way is cut before it.
    bool MoveNote(GridCell from, GridCell to, bool copy, float length);
    // Drags one value (1 or 2) of the covering note to its value at the drag's start + delta,
    // clamped to 0..1, over the cells the note covers.
    bool ChangeParam(int which, int row, int step, float delta);
    // Selects every note covering a cell of the rectangle, clamped into the grid.
    void SelectRect(int step, int row, int width, int height);
    // Ends a value drag: the next one takes its start values again.
    void EndValueDrag() { dragStart1 = dragStart2 = -1.0f; }

    // The edit slots' cell: the edit target when set, else the hovered cell.
    GridCell SlotTarget() const { return editTarget.IsSet() ? editTarget : hovered; }
    // The slot target's note becomes value x steps long, kept inside its row; false without target.
    bool SetTargetLength(float value);
    // The slot target's value (1 or 2); false without target or when that value is not bound.
    bool SetTargetParam(int which, float value);
    // Every cell of the row gets param1; false outside the grid or without param1.
    bool SetRowParam1(int row, float value);

    // Replaces the state from a block of floats (as far as both reach); lengths that are not
    // finite, negative or past the row's end are brought into the row.
    void LoadState(std::span<const std::uint8_t> block);
    // The edited cell, its offsets added and clamped into the grid ((0, 0) when none).
    GridCell ReportedCell() const;
    // Polyrhythm off: every row's track length becomes the longest.
    void EqualiseTrackLengths();

    std::vector<float> state;
    std::vector<float> param1;
    std::vector<float> param2;
    std::vector<float> trackLength;
    std::vector<float> currentStep;
    std::vector<float> positionInStep;
    StepGridOptions options;
    GridEdit edit;
    GridCell hovered;
    GridCell editTarget;
    std::vector<GridCell> selection;
    float dragStart1 = -1.0f;
    float dragStart2 = -1.0f;

private:
    int RowEnd(int step, float length) const;
    void ClearCells(int row, int first, int last);
    void ResetValues(int row, int step);
    void CutBefore(int row, int step, int keepStart);
    void PlaceStart(int row, int from, int to, float moved);
    void FollowEdit(GridCell to);
    std::vector<float>& Values(int which) { return which == 1 ? param1 : param2; }

    int mRows;
    int mSteps;
    bool mHasParam1;
    bool mHasParam2;
};

// Floats as little-endian 4-byte words, and back (as many as both reach; true when one changed).
std::vector<std::uint8_t> EncodeFloats(std::span<const float> values);
bool DecodeFloats(std::span<const std::uint8_t> block, std::vector<float>& values);

}  // namespace Velmara::JuceVelmaraLib
