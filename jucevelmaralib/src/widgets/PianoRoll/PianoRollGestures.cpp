/*
 * Turns mouse and key input into edits of the step grid. mouseMove chooses the drag mode from what
 * lies under the pointer, mouseDown records the pressed cell and its note length, mouseDrag acts
 * by that mode and mouseUp commits the result. Dragging an edge or a note changes just the pending
 * offsets in mGrid.edit, which the release methods apply to the grid; track lengths and free-drawn
 * notes enter the grid during the drag. A group drag shares one offset, limited so that the
 * selected notes all stay valid.
 */
#include "jucevelmaralib/src/widgets/PianoRoll/PianoRoll.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

float PianoRoll::StepWidth() const
{
    return mSteps == 0 ? 0.0f : static_cast<float>(getWidth()) / static_cast<float>(mSteps);
}

float PianoRoll::RowHeight() const
{
    return mRows == 0 ? 0.0f : static_cast<float>(getHeight()) / static_cast<float>(mRows);
}

// The clamp includes the far edges, so row and step can be one past the end: with 16 steps in 320
// pixels, x = 320 gives step 16. Callers must check or clamp before indexing. The half value
// rounds down to half steps: x = 50 gives step 2 and half 2.5. A size of at least 1 avoids
// dividing by zero.
PianoRoll::Pointer PianoRoll::PointerAt(juce::Point<float> position) const
{
    const auto w = static_cast<float>(std::max(getWidth(), 1));
    const auto h = static_cast<float>(std::max(getHeight(), 1));
    Pointer p;
    p.x = std::clamp(position.x, 0.0f, w);
    p.y = std::clamp(position.y, 0.0f, h);
    p.row = static_cast<int>(p.y / h * static_cast<float>(mRows));
    p.step = static_cast<int>(p.x / w * static_cast<float>(mSteps));
    p.half = static_cast<float>(static_cast<int>(static_cast<float>(mSteps) * p.x / w * 2.0f)) * 0.5f;
    return p;
}

// Returns the start step of the note under the pointer, or a negative value when there is none.
int PianoRoll::FindNote(const Pointer& p) const
{
    return mLook.halfSteps ? mGrid.FindNoteStartAt(p.row, p.half) : mGrid.FindNoteStart(p.row, p.step);
}

void PianoRoll::mouseMove(const juce::MouseEvent& e)
{
    SmartComponent::mouseMove(e);
    if (mRows == 0)
        return;
    const Pointer p = PointerAt(e.position);
    const int first = FindNote(p);
    const GridCell before = mGrid.hovered;
    // Over a note the hovered cell is the note's start, so moving along one note doesn't notify
    // again for each step.
    mGrid.hovered = {p.row, first >= 0 ? first : p.step};
    // The mode chosen here stays in force for the press and drag that follow; mouseDown doesn't
    // work it out again.
    mMode = HoverMode(p, first, e.mods.isShiftDown());
    UpdateCursor();
    if (mMode != DragMode::None && mGrid.hovered != before)
        NotifyEditedCell();
}

PianoRoll::DragMode PianoRoll::HoverMode(const Pointer& p, int first, bool shift) const
{
    const float sw = StepWidth();
    // The order of the tests is the priority: the track end wins over a note beneath it, then come
    // edges, values and moving. The row check is needed because the bottom edge yields a row equal
    // to mRows.
    if (IsBound(mTrackLengthRole) && p.row < static_cast<int>(mRows)) {
        const float end = mGrid.trackLength[static_cast<std::size_t>(p.row)] * sw;
        // The handle reaches a third of a step to both sides: with steps of 20 pixels and a length
        // of 8 it spans about 153 to 167.
        if (p.x > end - sw / 3.0f && p.x < end + sw / 3.0f)
            return DragMode::TrackLength;
    }
    if (first < 0)
        return mMode == DragMode::RubberBand ? DragMode::RubberBand : DragMode::None;
    // Without step editing a note can't be moved or resized, so its values can be dragged from its
    // whole height, not just the top quarter.
    if (!mLook.stepEdit)
        return mLook.dragTop ? ValueMode(shift, DragMode::None) : DragMode::None;
    if (const DragMode edge = EdgeMode(p, first); mLook.resizing && edge != DragMode::None)
        return edge;
    const float top = static_cast<float>(p.row) * RowHeight();
    if (!mLook.dragTop || p.y < top || p.y >= top + RowHeight() / 4.0f || GetRoleParamIds().size() <= 4)
        return DragMode::Move;
    if (!mGrid.HasParam1() && !mGrid.HasParam2())
        return DragMode::Move;
    return ValueMode(shift, mMode);
}

// Shift selects the second value if the grid has one. The fallback applies when there is no first
// value to drag.
PianoRoll::DragMode PianoRoll::ValueMode(bool shift, DragMode otherwise) const
{
    if (mGrid.HasParam2() && shift)
        return DragMode::Param2;
    return mGrid.HasParam1() ? DragMode::Param1 : otherwise;
}

PianoRoll::DragMode PianoRoll::EdgeMode(const Pointer& p, int first) const
{
    const float sw = StepWidth();
    const float length = mGrid.State(p.row, first);
    // The start of the last step covered: a note at 4 with length 3 gives 6.
    const float last = static_cast<float>(first) + length - 1.0f;
    const bool onLast = mLook.halfSteps ? std::abs(p.half - last) < 0.5f : p.step == static_cast<int>(last);
    // Notes shorter than a step get narrower zones so that both edges fit: a half-step note has a
    // sixth of a step at each end and a sixth left in the middle for moving.
    const float zone = mLook.halfSteps && length < 1.0f ? sw / 6.0f : sw / 3.0f;
    const float left = static_cast<float>(p.step) * sw;
    const float right = mLook.halfSteps ? (static_cast<float>(first) + length) * sw
                                        : static_cast<float>(static_cast<int>(last) + 1) * sw;
    if (p.step == first && p.x > left && p.x < left + zone)
        return DragMode::StartEdge;
    if (onLast && p.x > right - zone && p.x < right)
        return DragMode::EndEdge;
    return DragMode::None;
}

void PianoRoll::UpdateCursor()
{
    using Cursor = juce::MouseCursor;
    // Indexed by DragMode, so the entries must keep the order of that enum, and a new mode needs
    // an entry here.
    static constexpr Cursor::StandardCursorType kCursors[] = {
        Cursor::NormalCursor,          Cursor::LeftEdgeResizeCursor,
        Cursor::RightEdgeResizeCursor, Cursor::UpDownLeftRightResizeCursor,
        Cursor::LeftRightResizeCursor, Cursor::UpDownResizeCursor,
        Cursor::UpDownResizeCursor,    Cursor::NormalCursor,
        Cursor::NormalCursor};
    setMouseCursor(kCursors[static_cast<std::size_t>(mMode)]);
}

void PianoRoll::mouseDown(const juce::MouseEvent& e)
{
    // Clears offsets left from the previous gesture; otherwise a plain click could commit them
    // again on release.
    mGrid.edit = {};
    // mouseDrag adds the component's movement since this point. If the component shifts 10 pixels
    // right under a still pointer, the local x falls by 10 and the correction restores it.
    mPressOrigin = getScreenPosition();
    SmartComponent::mouseDown(e);
    const Pointer p = PointerAt(e.position);
    // A press beside the selection just drops it; the edited cell stays reset.
    if (mLook.multiSelect && !mGrid.selection.empty() && PressOutsideSelection(p)) {
        mGrid.selection.clear();
        repaint();
        return;
    }
    const int first = FindNote(p);
    mGrid.edit.cell = {p.row, first >= 0 ? first : p.step};
    // A press on the far right or bottom edge can lie outside the grid, where no state may be
    // read.
    const bool inside = mGrid.Contains(mGrid.edit.cell.row, mGrid.edit.cell.step);
    mGrid.edit.pressLength = mGrid.edit.currentLength = inside ? mGrid.State(p.row, mGrid.edit.cell.step)
                                                               : 0.0f;
    repaint();
}

// A selected note covers the steps from its start up to its end: start 4 and length 3 cover 4, 5
// and 6.
bool PianoRoll::PressOutsideSelection(const Pointer& p)
{
    return std::none_of(mGrid.selection.begin(), mGrid.selection.end(), [&](const GridCell& note) {
        return note.row == p.row && note.step <= p.step &&
               static_cast<float>(p.step) < static_cast<float>(note.step) + mGrid.LengthAt(note);
    });
}

void PianoRoll::mouseDrag(const juce::MouseEvent& e)
{
    SmartComponent::mouseDrag(e);
    const Pointer p = PointerAt(e.position + (getScreenPosition() - mPressOrigin).toFloat());
    // A right drag erases along the pointer's path whatever the mode. The parameters are written
    // on release.
    if (e.mods.isRightButtonDown()) {
        if (mGrid.EraseNote(p.row, p.step, true))
            repaint();
        return;
    }
    if (mGrid.hovered != mGrid.editTarget)
        mGrid.editTarget = {};
    DragByMode(p, e);
    NotifyEditedCell();
}

void PianoRoll::DragByMode(const Pointer& p, const juce::MouseEvent& e)
{
    // Measured from the press, not from the last event. Screen y grows downwards, hence the
    // negated deltas below: 50 pixels up at sensitivity 0.004 adds 0.2.
    const float dy = static_cast<float>(juce::roundToInt(e.position.y - e.mouseDownPosition.y));
    const GridCell cell = mGrid.edit.cell;
    if (mMode == DragMode::StartEdge)
        DragStartEdge(p);
    else if (mMode == DragMode::EndEdge)
        DragEndEdge(p);
    else if (mMode == DragMode::Move)
        DragMove(p, PointerAt(e.mouseDownPosition));
    else if (mMode == DragMode::TrackLength)
        DragTrackLength(p);
    else if (mMode == DragMode::Param1)
        ChangeParam1(cell.row, cell.step, -dy * mLook.param1Sensitivity);
    else if (mMode == DragMode::Param2)
        ChangeParam2(cell.row, cell.step, -dy * mLook.param2Sensitivity);
    else
        DragFreeOrBand(p);
}

void PianoRoll::DragFreeOrBand(const Pointer& p)
{
    const GridCell anchor = mGrid.hovered.IsSet() ? mGrid.hovered : mGrid.edit.cell;
    // While the pointer stays in the starting cell or its note no rubber band begins, so a
    // slightly shaky click still counts as a click.
    const bool inAnchor = p.row == anchor.row && (p.step == anchor.step || FindNote(p) == anchor.step);
    // The pointer's row and step may be one past the end.
    const auto clampCell = [this](int row, int step) {
        return GridCell{std::clamp(row, 0, static_cast<int>(mRows) - 1),
                        std::clamp(step, 0, static_cast<int>(mSteps) - 1)};
    };
    if (!mLook.multiSelect || inAnchor) {
        mMode = mLook.freeDraw ? DragMode::FreeDraw : DragMode::None;
        if (!mLook.freeDraw)
            return;
        const GridCell cell = clampCell(p.row, p.step);
        mGrid.AddNote(cell.row, cell.step);
        mGrid.edit.cell = cell;
        WriteParameters();
    } else {
        mMode = DragMode::RubberBand;
        const GridCell from = clampCell(anchor.row, anchor.step);
        const GridCell to = clampCell(p.row, p.step);
        // Both corner cells belong to the band, hence the + 1: steps 2 to 5 give a width of 4.
        // Taking the minimum lets the band grow in either direction.
        mRubberBand = {std::min(from.step, to.step), std::min(from.row, to.row),
                       std::abs(to.step - from.step) + 1, std::abs(to.row - from.row) + 1};
        mGrid.SelectRect(mRubberBand.getX(), mRubberBand.getY(), mRubberBand.getWidth(),
                         mRubberBand.getHeight());
    }
    repaint();
}

void PianoRoll::DragStartEdge(const Pointer& p)
{
    if (!mLook.resizing)
        return;
    GridEdit& edit = mGrid.edit;
    // A positive offset moves the start right and shortens the note.
    int offset = p.step - edit.cell.step;
    // Narrows the shared offset note by note, so that none gets shorter than one step or starts
    // before step 0: an offset of 5 becomes 2 for a length of 3, then 1 for a length of 2.
    for (const GridCell& note : mGrid.selection) {
        const float length = mGrid.LengthAt(note);
        if (length - static_cast<float>(offset) < 1.0f)
            offset = static_cast<int>(length) - 1;
        offset = std::max(offset, -note.step);
    }
    const float press = edit.pressLength;
    // The start moves by whole steps, so a fractional length can shrink to 0.5 and a whole one to
    // 1: length 2.5 allows an offset of 2, length 2 an offset of 1.
    if (mGrid.selection.empty() && press - static_cast<float>(offset) < (mLook.halfSteps ? 0.5f : 1.0f))
        offset = mLook.halfSteps ? static_cast<int>(std::ceil(press)) - 1 : static_cast<int>(press) - 1;
    offset = std::max(offset, -edit.cell.step);
    edit.stepOffset = offset;
    const float least = mLook.halfSteps && press != std::floor(press) ? 0.5f : 1.0f;
    edit.currentLength = mGrid.selection.empty() ? std::max(press - static_cast<float>(offset), least)
                                                 : press - static_cast<float>(offset);
    repaint();
}

void PianoRoll::DragEndEdge(const Pointer& p)
{
    if (!mLook.resizing)
        return;
    GridEdit& edit = mGrid.edit;
    const auto steps = static_cast<float>(mSteps);
    // The end never passes the row's last step, for the edited note and every selected one.
    float upper = steps - static_cast<float>(edit.cell.step) - edit.pressLength;
    float lower = (mLook.halfSteps ? 0.5f : 1.0f) - edit.pressLength;
    for (const GridCell& note : mGrid.selection) {
        const float length = mGrid.LengthAt(note);
        upper = std::min(upper, steps - static_cast<float>(note.step) - length);
        lower = std::max(lower, 1.0f - length);
    }
    // The offset counts from the last covered step: for start 4 and length 3 that is 6, so a
    // pointer on step 8 gives offset 2 and length 5.
    const float last = static_cast<float>(edit.cell.step) + edit.pressLength -
                       (mLook.halfSteps ? 0.5f : 1.0f);
    const float offset = mLook.halfSteps ? p.half - last : static_cast<float>(p.step) - std::floor(last);
    // The limits can cross when a selected half-step note needs +0.5 while another already ends at
    // the row's end and allows 0. std::clamp requires ordered bounds, and the row's end takes
    // precedence.
    edit.endOffset = std::clamp(offset, std::min(lower, upper), upper);
    edit.currentLength = edit.pressLength + edit.endOffset;
    repaint();
}

void PianoRoll::DragMove(const Pointer& p, const Pointer& pressed)
{
    GridEdit& edit = mGrid.edit;
    // Relative to the pressed step, not the note's start, so a note grabbed in its middle doesn't
    // jump.
    edit.stepOffset = p.step - pressed.step;
    edit.rowOffset = p.row - pressed.row;
    const int steps = static_cast<int>(mSteps);
    const int rows = static_cast<int>(mRows);
    std::vector<GridCell> notes = mGrid.selection;
    if (notes.empty())
        notes.push_back(edit.cell);
    // Limiting one common offset by each note in turn keeps the group's shape at the borders: with
    // 16 steps, a note at 12 with length 2.5 spans 3 and allows at most +1.
    for (const GridCell& note : notes) {
        const float stored = mGrid.LengthAt(note);
        const int span = static_cast<int>(std::ceil(mGrid.selection.empty() ? edit.pressLength : stored));
        // The inner max keeps the bounds ordered for std::clamp even if a note is longer than the
        // row.
        edit.stepOffset =
            std::clamp(edit.stepOffset, -note.step, std::max(-note.step, steps - note.step - span));
        edit.rowOffset = std::clamp(edit.rowOffset, -note.row, std::max(-note.row, rows - 1 - note.row));
    }
    repaint();
}

void PianoRoll::DragTrackLength(const Pointer& p)
{
    const int width = getWidth();
    if (width <= 0 || mSteps == 0)
        return;
    // Half a step is added so that the truncation below rounds to the nearest boundary: with 16
    // steps in 320 pixels, x = 155 becomes 165 and gives 8.
    const float x = std::clamp(p.x + static_cast<float>(width / static_cast<int>(mSteps) / 2), 0.0f,
                               static_cast<float>(width));
    const int length = static_cast<int>(x / static_cast<float>(width) * static_cast<float>(mSteps));
    // The row comes from the press, so drifting vertically doesn't switch to another row's loop.
    const int row = mGrid.edit.cell.row;
    if (row < 0 || row >= static_cast<int>(mRows) || length > static_cast<int>(mSteps))
        return;
    if (mPolyrhythm)
        mGrid.trackLength[static_cast<std::size_t>(row)] = static_cast<float>(length);
    else
        std::fill(mGrid.trackLength.begin(), mGrid.trackLength.end(), static_cast<float>(length));
    LOG_DEBUG("gui", "[PianoRoll Row ", row, "]: Moving Track Length to ", length);
    repaint();
}

void PianoRoll::mouseUp(const juce::MouseEvent& e)
{
    SmartComponent::mouseUp(e);
    // Read before the first edit, because changing one selected note can alter the grid under
    // another.
    std::vector<float> lengths;
    for (const GridCell& note : mGrid.selection)
        lengths.push_back(mGrid.LengthAt(note));
    if (mMode == DragMode::StartEdge && mLook.resizing)
        ReleaseStartEdge();
    else if (mMode == DragMode::EndEdge && mLook.resizing)
        ReleaseEndEdge(lengths);
    else if (mMode == DragMode::Move)
        ReleaseMove(lengths, e.mods.isAltDown());
    const bool changed = ReleaseClick(e);
    // Must follow the release methods, since it can reset the offsets they read, and precede the
    // notification, which then describes the settled state.
    FinishRelease();
    WriteParameters();
    NotifyEditedCell();
    if (changed || mLook.stepEdit)
        repaint();
}

void PianoRoll::ReleaseStartEdge()
{
    const int offset = mGrid.edit.stepOffset;
    if (mGrid.selection.empty()) {
        const GridCell cell = mGrid.edit.cell;
        mGrid.MoveNoteStart(cell.row, cell.step, cell.step + offset);
        return;
    }
    for (GridCell& note : mGrid.selection) {
        // The grid needs the old start step; the selection is updated afterwards so that it
        // follows the note.
        mGrid.MoveNoteStart(note.row, note.step, note.step + offset);
        note.step += offset;
    }
}

void PianoRoll::ReleaseEndEdge(const std::vector<float>& lengths)
{
    const GridEdit& edit = mGrid.edit;
    // The grid expects the last covered step, not the length, hence the - 1: start 4 and length 3
    // end at 6, or at 5.5 for length 2.5 in half steps.
    const auto setEnd = [this](const GridCell& note, float length) {
        if (mLook.halfSteps)
            mGrid.SetNoteEndAt(note.row, note.step, static_cast<float>(note.step) + length - 1.0f);
        else
            mGrid.SetNoteEnd(note.row, note.step, note.step + static_cast<int>(length) - 1);
    };
    if (mGrid.selection.empty())
        setEnd(edit.cell, edit.currentLength);
    // Applies the edited note's change to the stored length: from 3 to 5 there turns a 4 into a 6.
    for (std::size_t i = 0; i < mGrid.selection.size(); ++i)
        setEnd(mGrid.selection[i], edit.currentLength - edit.pressLength + lengths[i]);
}

void PianoRoll::ReleaseMove(const std::vector<float>& lengths, bool copy)
{
    const GridEdit& edit = mGrid.edit;
    const auto target = [&](const GridCell& note) {
        return GridCell{std::min(static_cast<int>(mRows) - 1, note.row + edit.rowOffset),
                        note.step + edit.stepOffset};
    };
    if (mGrid.selection.empty()) {
        mGrid.MoveNote(edit.cell, target(edit.cell), copy, 0.0f);
        return;
    }
    for (std::size_t i = 0; i < mGrid.selection.size(); ++i) {
        const GridCell to = target(mGrid.selection[i]);
        mGrid.MoveNote(mGrid.selection[i], to, copy, lengths[i]);
        // The selection moves to the target, so after a copy the new notes are selected.
        mGrid.selection[i] = to;
    }
}

bool PianoRoll::ReleaseClick(const juce::MouseEvent& e)
{
    const GridCell cell = mGrid.edit.cell;
    if (e.mods.isRightButtonDown()) {
        if (mLook.stepEdit)
            mGrid.EraseNote(cell.row, cell.step, true);
        return false;
    }
    // Mode None means that no handle, value or note body was being dragged, so the release counts
    // as a click that adds a note.
    if (mLook.stepEdit && mMode == DragMode::None)
        mGrid.AddNote(cell.row, cell.step);
    if (!mExternalEdit)
        return false;
    // Looks up the note's start, so a click further along a note still targets that note; an empty
    // cell clears the target.
    const int first = mGrid.FindNoteStart(cell.row, cell.step);
    mGrid.editTarget = first >= 0 ? GridCell{cell.row, first} : GridCell{};
    return true;
}

void PianoRoll::FinishRelease()
{
    if (!mLook.showSelected)
        mGrid.edit = {};
    if (mLook.multiSelect) {
        std::erase(mGrid.selection, GridCell{});
        // The first selected note becomes the edited cell. The selection already holds the new
        // positions, so leftover offsets would draw the outlines shifted a second time.
        if (!mGrid.selection.empty()) {
            const GridCell first = mGrid.selection.front();
            mGrid.edit.ClearOffsets();
            mGrid.edit.cell = first;
            mGrid.edit.pressLength = mGrid.edit.currentLength = mGrid.LengthAt(first);
        }
    }
    mGrid.hovered = {};
    mGrid.EndValueDrag();
    // HoverMode keeps a rubber band alive over empty cells, so it has to be ended here.
    if (mMode == DragMode::RubberBand)
        mMode = DragMode::None;
}

bool PianoRoll::keyPressed(const juce::KeyPress& key)
{
    if (mLook.deleteKey && key.getKeyCode() == juce::KeyPress::deleteKey)
        return DeleteNotes();
    // In JUCE the command modifier is Ctrl on Windows and Linux and Cmd on macOS.
    if (mLook.selectAll && key.getModifiers().isCommandDown() &&
        (key.getKeyCode() == 'A' || key.getKeyCode() == 'a')) {
        mGrid.SelectRect(0, 0, static_cast<int>(mSteps), static_cast<int>(mRows));
        repaint();
        return true;
    }
    return false;
}

// The selection takes precedence over the last edited cell. With neither, false leaves the key
// unhandled for other components.
bool PianoRoll::DeleteNotes()
{
    if (!mGrid.selection.empty()) {
        for (const GridCell& note : mGrid.selection)
            mGrid.EraseNote(note.row, note.step, false);
        mGrid.selection.clear();
        mGrid.edit.cell = {};
        mGrid.edit.ClearOffsets();
    } else if (mGrid.edit.cell.IsSet()) {
        mGrid.EraseNote(mGrid.edit.cell.row, mGrid.edit.cell.step, true);
    } else {
        return false;
    }
    WriteParameters();
    repaint();
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
