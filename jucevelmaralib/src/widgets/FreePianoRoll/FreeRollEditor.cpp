/*
 * Turns pointer gestures, keys and commands into edits of a note list, and reports the outcome
 * through mEvents. Press settles any pending working copy and records where the gesture began,
 * each Drag rebuilds mWorking from mCommitted, and Release makes the result the committed list.
 * Arrow keys work alike: mNudge holds the running totals, which are applied afresh to mCommitted.
 * mWorkingCurrent decides which list the shared helpers touch through Current(), so it has to be
 * right before they are called. mSecondRange is the range that belongs to the working copy, and
 * mRange the one of the committed list.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeRollEditor.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

// Tests one bit of a pitch class mask: pitch 62 gives 62 % 12 = 2, so bit 2 decides. The pitch
// must not be negative, or the shift count would be; AddNoteAt checks HoldsPitch first.
bool InScale(int pitch, int scaleIndex)
{
    return ((ScalePitchClasses(scaleIndex) >> (pitch % 12)) & 1) != 0;
}

void Select(FreePianoRollNote& note, bool selected)
{
    note.flags =
        static_cast<std::uint8_t>(selected ? note.flags | kNoteSelected : note.flags & ~kNoteSelected);
}

// Bounds a delta to [lo, hi]: below lo gives lo, else at most hi.
template <typename T>
T Bound(T value, T lo, T hi)
{
    // Unlike std::clamp, this stays defined when lo exceeds hi, which can happen when the limits
    // come from several notes.
    return value < lo ? lo : std::min(value, hi);
}

}  // namespace

// The grid is copied but the events object is held by reference, so it must outlive the editor.
FreeRollEditor::FreeRollEditor(const FreeRollGrid& grid, FreeRollEvents& events)
    : mGrid(grid), mEvents(events)
{}

void FreeRollEditor::SetView(float width, float height, float scale)
{
    // Both sizes are divisors in the pointer conversions, so they are kept at 1 or more even for a
    // view without area.
    mWidth = std::max(width, 1.f);
    mHeight = std::max(height, 1.f);
    mScale = scale;
}

float FreeRollEditor::StepAt(const FreePointer& p) const
{
    // With trackMax 16 and a width of 800, x = 125 gives step 2.5. The result is not limited, so a
    // pointer outside the view gives steps below 0 or above trackMax.
    return static_cast<float>(mGrid.trackMax) * p.x / mWidth;
}

float FreeRollEditor::RowAt(const FreePointer& p) const
{
    // Pixels count downwards and rows upwards, hence the subtraction. With 24 rows in 480 pixels,
    // y = 470 gives 10 * 24 / 480 = 0.5, which lies in the bottom row.
    return (mHeight - p.y) * static_cast<float>(mGrid.rows) / mHeight;
}

void FreeRollEditor::ReplaceNotes(FreePianoRollNoteList notes)
{
    mCommitted = std::move(notes);
    mRange = {};
    mSecondRange = {};
    mWorkingCurrent = false;
    mSecondCurrent = false;
    mHovered = -1;
    // These notes came from the note data, so they are announced but not written back.
    mEvents.NotesChanged(mCommitted);
    mEvents.RangeChanged(mRange);
}

void FreeRollEditor::SetScale(int scaleIndex, int quantizeMode)
{
    mScaleIndex = scaleIndex;
    mQuantizeMode = quantizeMode;
    // If a working copy is shown, that copy is quantised and written, and mCommitted keeps its
    // pitches until the copy is committed.
    QuantizeAll(Current(), mScaleIndex, mQuantizeMode);
    mEvents.WriteNotes(Current());
}

// ---- pointer ----

void FreeRollEditor::HitTest(const FreePointer& p)
{
    const float step = StepAt(p);
    const float row = RowAt(p);
    mEvents.HoveredPitch(static_cast<int>(row) + mGrid.minNote);
    mHovered = -1;
    // The search covers the committed list and stops at the first match, so of overlapping notes
    // the earlier in the list wins. A note owns its start but not its end: one at 2 with length 1
    // is hit at 2.0 and missed at 3.0.
    for (std::size_t i = 0; i < mCommitted.size() && mHovered < 0; ++i) {
        const FreePianoRollNote& note = mCommitted[i];
        if (note.pitch - mGrid.minNote == static_cast<int>(std::floor(row)) && note.start <= step &&
            step < note.start + note.length)
            mHovered = static_cast<int>(i);
    }
    if (mHovered < 0)
        mMode = mMode == FreeEditMode::Rectangle ? FreeEditMode::Rectangle : FreeEditMode::None;
    else if (mCommitted[static_cast<std::size_t>(mHovered)].length != 0)
        mMode = ModeOver(mCommitted[static_cast<std::size_t>(mHovered)], p);
}

FreeEditMode FreeRollEditor::ModeOver(const FreePianoRollNote& note, const FreePointer& p) const
{
    // Alt is tested before shift, so with both held the gesture edits velocity and PressNote does
    // not deselect the note.
    if (p.alt)
        return FreeEditMode::Velocity;
    if (p.shift)
        return FreeEditMode::ToggleSelection;
    const float stepWidth = mWidth / static_cast<float>(std::max(mGrid.trackMax, 1));
    // Each edge zone takes at most 30% of the note, so at least 40% in the middle is left for
    // moving. At 50 pixels a step and scale 1, a note of length 0.5 is 25 pixels wide: its zones
    // are 7.5 pixels each and 10 remain. Long notes stop at 15 pixels times the scale.
    const float zone = std::min(0.3f * note.length * stepWidth, 15 * mScale);
    const float dx = p.x - note.start * stepWidth;
    if (dx < zone)
        return FreeEditMode::ResizeStart;
    return dx < note.length * stepWidth - zone ? FreeEditMode::Move : FreeEditMode::ResizeEnd;
}

void FreeRollEditor::Hover(const FreePointer& p)
{
    const int before = mHovered;
    HitTest(p);
    if (before == mHovered)
        return;
    FreePianoRollNoteList& notes = Current();
    // Both indices refer to mCommitted, while the list being flagged may be a working copy of
    // another length, hence the size checks.
    if (before >= 0 && static_cast<std::size_t>(before) < notes.size())
        notes[static_cast<std::size_t>(before)].flags &= static_cast<std::uint8_t>(~kNoteHovered);
    if (mHovered >= 0 && static_cast<std::size_t>(mHovered) < notes.size())
        notes[static_cast<std::size_t>(mHovered)].flags |= kNoteHovered;
    mEvents.NotesChanged(notes);
}

void FreeRollEditor::Press(const FreePointer& p)
{
    // This must precede HitTest, which searches mCommitted; otherwise the press would be matched
    // against notes as they were before the last nudges.
    CommitWorkingCopy();
    HitTest(p);
    mDownStep = StepAt(p);
    mDownRow = RowAt(p);
    mDownY = p.y;
    for (FreePianoRollNote& note : mCommitted)
        note.flags &= static_cast<std::uint8_t>(~(kNoteHighlighted | kNoteHovered));
    if (mHovered < 0)
        PressEmptyPlace(mDownStep, p.shift);
    else
        PressNote(p.shift);
    // The copy is taken after the selection has changed, so both lists start the gesture with the
    // same flags.
    mWorking = mCommitted;
    mWorkingCurrent = true;
    mSecondCurrent = mMode == FreeEditMode::Move;
    // CommitWorkingCopy overwrites mRange with mSecondRange, so the two must agree as soon as a
    // working copy is current.
    mSecondRange = mRange;
    mEvents.NotesChanged(mCommitted);
}

void FreeRollEditor::PressEmptyPlace(float step, bool shift)
{
    const float at = std::round(step);
    if (!shift) {
        SelectNone(at);
        return;
    }
    // An empty range grows from the cursor towards the click. Otherwise the nearer edge moves, and
    // the end moves on a tie: with [2, 6], a click at 3 gives [3, 6] and one at 4 gives [2, 4].
    if (mRange.Empty())
        (at >= mRange.start ? mRange.end : mRange.start) = at;
    else if (std::abs(at - mRange.start) < std::abs(at - mRange.end))
        mRange.start = at;
    else
        mRange.end = at;
    // Widens the range again where selected notes reach beyond the edge just moved.
    RangeFromSelection(mRange, false);
}

void FreeRollEditor::PressNote(bool shift)
{
    FreePianoRollNote* note = &mCommitted[static_cast<std::size_t>(mHovered)];
    // Pressing a note that is already selected without shift leaves the selection alone, so a
    // whole group can be dragged by one of its notes.
    if (!note->IsSelected()) {
        if (!shift)
            SelectNone(0);
        note = &mCommitted[static_cast<std::size_t>(mHovered)];
        Select(*note, true);
        if (!shift || mRange.Empty())
            mRange = {note->start, note->start + note->length};
        mEvents.RangeChanged(mRange);
    } else if (shift && mMode == FreeEditMode::ToggleSelection) {
        Select(*note, false);
        // The range is rebuilt from the remaining notes alone, because growing the old one could
        // never shrink it. If no selected note is left, it becomes [0, 0].
        RangeFromSelection(mRange, true);
        mHovered = -1;
    }
}

void FreeRollEditor::Drag(const FreePointer& p)
{
    mFree = p.alt;
    const float step = StepAt(p);
    const float row = RowAt(p);
    const float delta = step - mDownStep;
    // Deltas count from the press point, so every event starts again from the committed notes.
    // Applying them to the previous result would add the movement up, and notes trimmed on the way
    // would not recover.
    mWorking = mCommitted;
    mWorkingCurrent = true;
    if (!p.right) {
        if (mMode == FreeEditMode::ResizeStart)
            DragResizeStart(delta);
        else if (mMode == FreeEditMode::ResizeEnd)
            ResizeSelectionEnd(delta, true);
        else if (mMode == FreeEditMode::Move)
            DragMove(delta, row - mDownRow, p.ctrl);
        else if (mMode == FreeEditMode::Velocity)
            DragVelocity(p.y - mDownY);
    }
    const bool selecting = mMode == FreeEditMode::None || mMode == FreeEditMode::Rectangle ||
                           mMode == FreeEditMode::ToggleSelection;
    if (selecting && !p.right)
        DragRectangle(step, row);
    mEvents.NotesChanged(mWorking);
    const bool onNote = mHovered >= 0 && static_cast<std::size_t>(mHovered) < mWorking.size();
    mEvents.HoveredPitch(onNote ? mWorking[static_cast<std::size_t>(mHovered)].pitch
                                : static_cast<int>(row) + mGrid.minNote);
}

void FreeRollEditor::DragResizeStart(float delta)
{
    const FreePianoRollNote& reference = mWorking[static_cast<std::size_t>(mHovered)];
    // The snapped amount is worked out once, from the note under the pointer, so the selected
    // notes share it before their own limits apply.
    const float snapped = Snap(delta, reference.start, false);
    for (std::size_t i = 0; i < mWorking.size(); ++i) {
        FreePianoRollNote& note = mWorking[i];
        if (!note.IsSelected())
            continue;
        float t = snapped;
        // The start stops at 0 and the length at 0.1, while the end stays put. A note at 2 with
        // length 1 and t = 1.5 gets t = 0.9, so it starts at 2.9 with length 0.1.
        if (note.start + t < 0)
            t = -note.start;
        if (note.length - t < 0.1f)
            t = note.length - 0.1f;
        note.start += t;
        note.length -= t;
        TrimOverlaps(i);
    }
}

void FreeRollEditor::DragMove(float delta, float rowDelta, bool ctrl)
{
    if (ctrl) {
        for (std::size_t i = 0; i < mCommitted.size() && mWorking.size() < kFreeNoteCapacity; ++i)
            if (mCommitted[i].IsSelected()) {
                // The appended copy keeps the selection flag and the original loses it, so
                // MoveSelection carries the copies away and leaves the originals. Once the list is
                // full, the remaining selected notes are moved instead of copied.
                mWorking.push_back(mCommitted[i]);
                Select(mWorking[i], false);
            }
    }
    // The cast cuts towards zero, so the pitch changes only after a full row of travel in either
    // direction.
    MoveSelection(delta, static_cast<int>(rowDelta));
}

void FreeRollEditor::DragVelocity(float dy)
{
    // Dragging up gives a negative dy and raises the velocity. In a view 508 pixels high each
    // pixel counts 5, so 10 pixels up add 50. The clamp keeps the result from 1 to 127.
    const int change = static_cast<int>(2540.f / mHeight * -std::round(dy));
    for (FreePianoRollNote& note : mWorking)
        if (note.IsSelected())
            note.velocity = static_cast<std::uint8_t>(std::clamp(note.velocity + change, 1, 127));
}

void FreeRollEditor::DragRectangle(float step, float row)
{
    // From here on the gesture is a rectangle selection even if it began as None or
    // ToggleSelection, and ReleaseEdit commits it as such.
    mMode = FreeEditMode::Rectangle;
    mSecondCurrent = true;
    mRectangle = {std::min(mDownStep, step), std::min(mDownRow, row), std::abs(step - mDownStep),
                  std::abs(row - mDownRow)};
    SelectInRectangle(mRectangle.x, mRectangle.y, mRectangle.w, mRectangle.h);
}

void FreeRollEditor::Release(const FreePointer& p)
{
    const float delta = StepAt(p) - mDownStep;
    const float rowDelta = RowAt(p) - mDownRow;
    mMoved = false;
    // Cleared before ReleaseEdit, because RemoveMarked in CommitAndWrite acts on Current(), which
    // must by then be the committed list.
    mWorkingCurrent = false;
    mSecondCurrent = false;
    ReleaseEdit(delta, rowDelta);
    if (mMode == FreeEditMode::Rectangle)
        mMode = FreeEditMode::None;
    ResetNudge();
}

void FreeRollEditor::ReleaseEdit(float delta, float rowDelta)
{
    switch (mMode) {
        case FreeEditMode::ResizeStart:
        case FreeEditMode::ResizeEnd:
            // The notes committed are those the last Drag left in mWorking; the release position
            // only decides whether anything counts as changed.
            if (delta != 0)
                CommitAndWrite();
            break;
        case FreeEditMode::Move:
            if (delta != 0 || static_cast<int>(rowDelta) != 0) {
                CommitAndWrite();
                // The move was limited by the selected notes, not by the range, which can be wider
                // than they are. It is therefore cut to the track here.
                mRange = {std::max(mSecondRange.start, 0.f),
                          std::min(mSecondRange.end, static_cast<float>(mGrid.trackMax))};
                mEvents.RangeChanged(mRange);
            }
            break;
        case FreeEditMode::Rectangle:
            mRange = mSecondRange;
            mCommitted = mWorking;
            mEvents.WriteNotes(mCommitted);
            break;
        case FreeEditMode::Velocity:
            if (rowDelta != 0) {
                mCommitted = mWorking;
                mEvents.WriteNotes(mCommitted);
            }
            break;
        // A plain click or a shift-click has already changed the flags in mCommitted and announced
        // them in Press, so nothing is written here.
        default:
            break;
    }
}

void FreeRollEditor::CommitAndWrite()
{
    mCommitted = mWorking;
    RemoveMarked(0);
    mEvents.WriteNotes(mCommitted);
}

void FreeRollEditor::DoubleClick(const FreePointer& p)
{
    HitTest(p);
    if (mHovered < 0) {
        AddNoteAt(StepAt(p), RowAt(p));
        RemoveMarked(0);
    } else {
        MarkForRemoval(mCommitted[static_cast<std::size_t>(mHovered)], mGrid.trackMax);
        RemoveMarked(1);
    }
    ResetNudge();
    mEvents.WriteNotes(mCommitted);
}

// ---- snapping and the edits of a gesture ----

float FreeRollEditor::Snap(float delta, float edge, bool forMove)
{
    // Once a gesture has passed one step, mMoved stays set until Release, so snapping continues
    // when the pointer comes back close to its origin.
    if (std::abs(delta) > 1)
        mMoved = true;
    // Before that point a resize follows the pointer freely, and so does a move of 0.2 steps or
    // more. Smaller moves go on to the snapping below, which keeps a slight shake from shifting a
    // note that lies on the grid.
    if (!mMoved && (!forMove || std::abs(delta) >= 0.2f))
        return delta;
    if (mFree)
        return delta;
    // The edge can land on a grid line or keep its old offset to the grid, whichever is nearer.
    // For an edge at 2.25, half is 0.375: a delta of 1.2 becomes 1 (edge 3.25), 1.5 becomes 1.75
    // (edge 4), and 1.9 becomes 2 (edge 4.25). With offset 0 this is plain rounding to whole
    // steps.
    const float offset = edge - std::floor(edge);
    const float fraction = delta - std::floor(delta);
    const float half = (1 - offset) / 2;
    if (fraction < half)
        return std::floor(delta);
    if (fraction < half + 0.5f)
        return std::floor(delta) + 1 - offset;
    return std::ceil(delta);
}

void FreeRollEditor::MoveSelection(float delta, int pitchDelta)
{
    // Nudges often arrive without a hovered note, so the first selected one serves as reference.
    // With nothing selected, the notes and mSecondRange stay as they are.
    if (mHovered < 0 || static_cast<std::size_t>(mHovered) >= mWorking.size()) {
        const auto first = std::find_if(mWorking.begin(), mWorking.end(),
                                        [](const FreePianoRollNote& note) { return note.IsSelected(); });
        if (first == mWorking.end())
            return;
        mHovered = static_cast<int>(first - mWorking.begin());
    }
    const FreePianoRollNote& reference = mWorking[static_cast<std::size_t>(mHovered)];
    float lo = -reference.start;
    float hi = static_cast<float>(mGrid.trackMax) - (reference.start + reference.length);
    int pitchLo = mGrid.minNote - reference.pitch;
    int pitchHi = mGrid.minNote + mGrid.rows - 1 - reference.pitch;
    // Narrows the limits to what every selected note allows, so the group moves as a block and
    // keeps its spacing. With trackMax 16 and notes of length 1 at 1 and 5, the delta is limited
    // to [-1, 10].
    for (const FreePianoRollNote& note : mWorking) {
        if (!note.IsSelected())
            continue;
        lo = std::max(lo, -note.start);
        hi = std::min(hi, static_cast<float>(mGrid.trackMax) - (note.start + note.length));
        pitchLo = std::max(pitchLo, mGrid.minNote - note.pitch);
        pitchHi = std::min(pitchHi, mGrid.minNote + mGrid.rows - 1 - note.pitch);
    }
    // Limiting comes after snapping, since snapping can enlarge the delta and push a note over the
    // edge.
    delta = Bound(Snap(delta, reference.start, true), lo, hi);
    pitchDelta = Bound(pitchDelta, pitchLo, pitchHi);
    for (FreePianoRollNote& note : mWorking)
        if (note.IsSelected()) {
            note.start += delta;
            note.pitch = static_cast<std::uint8_t>(std::clamp(note.pitch + pitchDelta, 0, 127));
            // placedPitch moves too, because QuantizeNote derives the sounding pitch from it and
            // would otherwise undo the transposition.
            note.placedPitch = static_cast<std::uint8_t>(std::clamp(note.placedPitch + pitchDelta, 0, 127));
            QuantizeNote(note);
        }
    // Trimming waits until the whole selection has moved; otherwise a note could be cut against a
    // selected neighbour still at its old place.
    for (std::size_t i = 0; i < mWorking.size(); ++i)
        if (mWorking[i].IsSelected())
            TrimOverlaps(i);
    mSecondRange = {mRange.start + delta, mRange.end + delta};
    mEvents.RangeChanged(mSecondRange);
}

void FreeRollEditor::ResizeSelectionEnd(float delta, bool trim)
{
    const bool onNote = mHovered >= 0 && static_cast<std::size_t>(mHovered) < mWorking.size();
    const FreePianoRollNote reference = onNote ? mWorking[static_cast<std::size_t>(mHovered)]
                                               : FreePianoRollNote{};
    // Without a hovered note the reference is a default one. That does no harm for nudges, as
    // mFree makes Snap return the delta unchanged.
    delta = Snap(delta, reference.start + reference.length, false);
    for (std::size_t i = mWorking.size(); i-- > 0;) {
        FreePianoRollNote& note = mWorking[i];
        if (!note.IsSelected())
            continue;
        // A note shrinks to 0.1 at the least: with length 0.5 and delta -1, the change is -0.4.
        // The track end is applied afterwards as an upper limit.
        const float change = std::max(delta, 0.1f - note.length);
        note.length = std::min(note.length + change, static_cast<float>(mGrid.trackMax) - note.start);
        // Nudges skip this, because MoveSelection trims the same notes once they are in their
        // final place.
        if (trim)
            TrimOverlaps(i);
    }
}

void FreeRollEditor::SelectInRectangle(float x, float y, float w, float h)
{
    for (FreePianoRollNote& note : mWorking) {
        const float row = static_cast<float>(note.pitch - mGrid.minNote);
        const bool inTime = note.start < x + w && note.start + note.length > x;
        // Flags are toggled, so a shift-drag over selected notes deselects them. As Drag starts
        // from a fresh copy each time, notes the rectangle no longer touches regain their former
        // state.
        if (inTime && row < y + h && row + 1 > y)
            note.flags ^= kNoteSelected;
    }
    // Starts from mRange, which stays unchanged during the drag, so a shrinking rectangle also
    // gives back the range it had added.
    if (mRange.Empty())
        mSecondRange = {std::round(x), std::round(x + w)};
    else
        mSecondRange = {std::min(std::round(x), mRange.start), std::max(std::round(x + w), mRange.end)};
    RangeFromSelection(mSecondRange, false);
}

void FreeRollEditor::AddNoteAt(float step, float row)
{
    const int pitch = mGrid.minNote + static_cast<int>(row);
    if (!mGrid.HoldsPitch(pitch) || !InScale(pitch, mScaleIndex))
        return;
    const float start = std::floor(step);
    std::size_t marked = 0;
    // A note that begins later in the same step is replaced: a double click at 3.2 misses a note
    // starting at 3.4, but both round down to 3.
    for (FreePianoRollNote& note : mCommitted)
        if (std::floor(note.start) == start && note.pitch == pitch) {
            MarkForRemoval(note, mGrid.trackMax);
            ++marked;
        }
    // Removal comes before the capacity check, so a replacement still fits into a full list.
    RemoveMarked(marked);
    if (mCommitted.size() >= kFreeNoteCapacity)
        return;
    FreePianoRollNote note;
    note.start = start;
    note.length = 1.f;
    note.pitch = note.placedPitch = static_cast<std::uint8_t>(pitch);
    note.flags = kNoteSelected;
    mCommitted.push_back(note);
    mRange = mSecondRange = {start, start + 1};
    mEvents.RangeChanged(mRange);
}

// ---- keys ----

void FreeRollEditor::Key(FreeRollKey key, bool shift, bool alt)
{
    // Kept so that ApplyNudge can take back a key press that had no effect.
    const Nudge before = mNudge;
    switch (key) {
        case FreeRollKey::Delete:
            DeleteSelection();
            return ResetNudge();
        case FreeRollKey::SelectAll:
            return SelectAll();
        case FreeRollKey::Copy:
            return CopySelection();
        case FreeRollKey::Cut:
            CopySelection();
            DeleteSelection();
            return ResetNudge();
        case FreeRollKey::Paste:
            Paste(false);
            return ResetNudge();
        case FreeRollKey::Duplicate:
            CommitWorkingCopy();
            Duplicate();
            return ResetNudge();
        case FreeRollKey::Up:
        case FreeRollKey::Down:
            // mFocused is -1 when no committed note is selected, and the arrow keys then do
            // nothing.
            if (mFocused < 0)
                return;
            mNudge.pitch += (key == FreeRollKey::Up ? 1 : -1) * (shift ? 12 : 1);
            return ApplyNudge(before);
        case FreeRollKey::Left:
        case FreeRollKey::Right:
            if (mFocused < 0)
                return;
            if (shift)
                mNudge.length += (key == FreeRollKey::Right ? 1.f : -1.f) * (alt ? 0.025f : 1.f);
            else
                NudgeTime(key == FreeRollKey::Right, alt);
            return ApplyNudge(before);
    }
}

void FreeRollEditor::SelectAll()
{
    CommitWorkingCopy();
    for (FreePianoRollNote& note : mCommitted)
        Select(note, true);
    RangeFromSelection(mRange, true);
    ResetNudge();
    mEvents.NotesChanged(mCommitted);
}

void FreeRollEditor::NudgeTime(bool right, bool alt)
{
    const float sign = right ? 1.f : -1.f;
    Nudge& n = mNudge;
    if (alt) {
        n.time += sign * 0.025f;
        // A fine nudge changes the offset to the grid, so frac is measured again from the focused
        // note's committed start plus the total so far.
        const float start = mCommitted[static_cast<std::size_t>(mFocused)].start + n.time;
        n.frac = start - std::floor(start);
        n.onGrid = n.frac == 0;
    } else if (n.frac == 0) {
        // A note without an offset moves by whole steps.
        n.time += sign;
        n.onGrid = true;
    } else if (!n.onGrid) {
        // A note with an offset alternates between grid lines and its old offset. Starting at
        // 2.25, Right goes to 3 (+0.75), then to 3.25 (+0.25), then to 4; Left from 3 goes back to
        // 2.25.
        n.time += right ? 1 - n.frac : -n.frac;
        n.onGrid = true;
    } else {
        n.time += right ? n.frac : -(1 - n.frac);
        n.onGrid = false;
    }
}

void FreeRollEditor::ApplyNudge(const Nudge& before)
{
    const FreePianoRollNoteList comparison = mWorking;
    // The totals in mNudge are applied to the committed notes each time, so limits and trimming
    // from earlier presses are not built in.
    mWorking = mCommitted;
    mWorkingCurrent = true;
    mFree = true;
    ResizeSelectionEnd(mNudge.length, false);
    MoveSelection(mNudge.time, mNudge.pitch);
    RemoveMarked(0);
    // If the list equals the previous result, the press hit a limit and is not counted. A note at
    // 1 nudged Left twice stops at 0 with a total of -1, so one Right brings it straight back to
    // 1.
    if (SameNotes(mWorking, comparison))
        mNudge = before;
    mFree = false;
    // Nudges write the working copy at once, while mCommitted remains the starting point of the
    // run until CommitWorkingCopy.
    mEvents.WriteNotes(mWorking);
}

void FreeRollEditor::ResetNudge()
{
    mNudge = {};
    // A working copy still current is dropped here, not committed, so callers that want to keep it
    // call CommitWorkingCopy first.
    mWorkingCurrent = false;
    const auto first = std::find_if(mCommitted.begin(), mCommitted.end(),
                                    [](const FreePianoRollNote& note) { return note.IsSelected(); });
    mFocused = first == mCommitted.end() ? -1 : static_cast<int>(first - mCommitted.begin());
    if (mFocused >= 0)
        mNudge.frac = first->start - std::floor(first->start);
    mNudge.onGrid = mNudge.frac == 0;
}

void FreeRollEditor::CommitWorkingCopy()
{
    if (!mWorkingCurrent)
        return;
    mCommitted = mWorking;
    mRange = mSecondRange;
    // These amounts are now part of mCommitted, and leaving them would apply them twice at the
    // next key. frac and onGrid stay, so the stepping pattern goes on.
    mNudge.time = 0;
    mNudge.pitch = 0;
    mNudge.length = 0;
    mWorkingCurrent = false;
}

// ---- commands ----

void FreeRollEditor::Clear()
{
    CommitWorkingCopy();
    mCommitted.clear();
    ResetNudge();
    mEvents.WriteNotes(mCommitted);
}

void FreeRollEditor::DeleteSelection()
{
    // Pending nudges are discarded, since the selected notes go anyway; whatever the working copy
    // changed in other notes is undone with it.
    if (mWorkingCurrent) {
        mWorkingCurrent = false;
        mNudge.time = mNudge.length = 0;
        mNudge.pitch = 0;
    }
    std::size_t marked = 0;
    for (FreePianoRollNote& note : mCommitted)
        if (note.IsSelected()) {
            MarkForRemoval(note, mGrid.trackMax);
            ++marked;
        }
    RemoveMarked(marked);
    // The range shrinks to its start, which leaves the cursor where the deleted part began.
    mRange = mSecondRange = {mRange.start, mRange.start};
    mEvents.RangeChanged(mRange);
    mEvents.WriteNotes(mCommitted);
}

void FreeRollEditor::CopySelection()
{
    const FreeRange range = mWorkingCurrent ? mSecondRange : mRange;
    mClipboard.clear();
    for (FreePianoRollNote note : Current())
        if (note.IsSelected()) {
            // Starts are stored relative to the range, not to the first note, so a leading gap
            // survives. With range [4, 8], a note at 5 is stored at 1 and the clipboard length is
            // 4.
            note.start -= range.start;
            mClipboard.push_back(note);
        }
    mClipboardLength = range.end - range.start;
}

void FreeRollEditor::Paste(bool dropSelection)
{
    CommitWorkingCopy();
    const float at = mRange.start;
    // The old selection goes first; the pasted notes bring their selection flag from the copy and
    // become the new one.
    SelectNone(at);
    for (FreePianoRollNote note : mClipboard) {
        if (mCommitted.size() >= kFreeNoteCapacity)
            break;
        note.start += at;
        if (note.start >= static_cast<float>(mGrid.trackMax))
            break;
        // The scale or the mode may have changed since the copy was made, so the pitch is derived
        // again.
        QuantizeNote(note);
        mCommitted.push_back(note);
        TrimOverlaps(mCommitted.size() - 1);
    }
    RemoveMarked(0);
    if (dropSelection)
        SelectNone(mRange.end);
    mEvents.WriteNotes(mCommitted);
    // Set last because SelectNone collapses the range. It spans the copied range, including any
    // silence at its end.
    mRange.end = at + mClipboardLength;
}

void FreeRollEditor::Duplicate()
{
    int newLength = mTrackLength;
    const bool keepSelection = AnySelected();
    if (keepSelection) {
        RangeFromSelection(mRange, false);
    } else {
        for (FreePianoRollNote& note : mCommitted)
            Select(note, true);
        // Without a selection the whole track is the block to repeat: with length 16 and trackMax
        // 128, a note at 3 is repeated at 19 and the length becomes 32.
        mRange = {0, static_cast<float>(mTrackLength)};
        newLength = std::min(mGrid.trackMax, 2 * mTrackLength);
    }
    CopySelection();
    // Paste inserts at mRange.start, so this places the copy directly behind the block.
    mRange.start = mRange.end;
    // If everything was selected just for the copy, the selection is dropped again afterwards.
    Paste(!keepSelection);
    if (newLength >= 1 && newLength <= mGrid.trackMax) {
        mTrackLength = newLength;
        mEvents.TrackLengthChanged(newLength);
    }
}

void FreeRollEditor::Legato()
{
    CommitWorkingCopy();
    if (!AnySelected())
        for (FreePianoRollNote& note : mCommitted)
            Select(note, true);
    for (std::size_t i = 0; i < mCommitted.size(); ++i) {
        FreePianoRollNote& note = mCommitted[i];
        if (!note.IsSelected())
            continue;
        // Only a strictly later start counts, so the notes of a chord reach to the same next note.
        // The first match after i is taken, which is the nearest one as long as the list is
        // ordered by start.
        const auto later = [&](bool selectedOnly) {
            for (std::size_t j = i + 1; j < mCommitted.size(); ++j)
                if (mCommitted[j].start > note.start && (!selectedOnly || mCommitted[j].IsSelected()))
                    return static_cast<int>(j);
            return -1;
        };
        // A selected note is preferred even if an unselected one comes sooner; failing both, the
        // note lasts to the track end. Selected notes at 0 and 4 in a track of 16 get lengths 4
        // and 12.
        int next = later(true);
        next = next >= 0 ? next : later(false);
        if (next >= 0)
            note.length = mCommitted[static_cast<std::size_t>(next)].start - note.start;
        else if (note.start < static_cast<float>(mTrackLength))
            note.length = static_cast<float>(mTrackLength) - note.start;
        TrimOverlaps(i);
    }
    RemoveMarked(0);
    mEvents.WriteNotes(mCommitted);
    RangeFromSelection(mRange, false);
    ResetNudge();
}

void FreeRollEditor::Transpose(int semitones)
{
    CommitWorkingCopy();
    // The test uses placedPitch, and one note outside the rows is enough to leave the whole list
    // untransposed, so intervals are kept.
    const bool fits = std::all_of(mCommitted.begin(), mCommitted.end(), [&](const FreePianoRollNote& note) {
        return mGrid.HoldsPitch(note.placedPitch + semitones);
    });
    if (fits)
        for (FreePianoRollNote& note : mCommitted) {
            note.pitch = static_cast<std::uint8_t>(note.pitch + semitones);
            note.placedPitch = static_cast<std::uint8_t>(note.placedPitch + semitones);
        }
    QuantizeAll(mCommitted, mScaleIndex, mQuantizeMode);
    mEvents.WriteNotes(mCommitted);
}

void FreeRollEditor::ApplyScale()
{
    CommitWorkingCopy();
    // The qualified name is needed, since a plain ApplyScale would find this member function
    // instead.
    JuceVelmaraLib::ApplyScale(mCommitted, static_cast<float>(mGrid.trackMax));
    RemoveMarked(0);
    mEvents.WriteNotes(mCommitted);
    ResetNudge();
}

void FreeRollEditor::Preview(FreePianoRollNoteList notes)
{
    mWorking = std::move(notes);
    mWorkingCurrent = true;
    // The index belonged to the list shown before and may not fit this one.
    mHovered = -1;
}

void FreeRollEditor::CommitFromCompanion(FreePianoRollNoteList notes)
{
    mCommitted = std::move(notes);
    mWorkingCurrent = false;
    mEvents.WriteNotes(mCommitted);
    // Runs after the list has been replaced, so the focused note is looked up among the new notes.
    ResetNudge();
    mHovered = -1;
}

void FreeRollEditor::ImportNotes(FreePianoRollNoteList notes)
{
    mCommitted = std::move(notes);
    mWorkingCurrent = false;
    mSecondCurrent = false;
    RemoveMarked(0);
    // The shift is applied only if it brings every note into the rows. It changes placedPitch
    // alone, so the later RemoveMarked, which quantises the list again, has to follow.
    if (const int shift = OctaveShift();
        shift != 0 && std::all_of(mCommitted.begin(), mCommitted.end(), [&](const FreePianoRollNote& note) {
            return mGrid.HoldsPitch(note.placedPitch + shift);
        }))
        for (FreePianoRollNote& note : mCommitted)
            note.placedPitch = static_cast<std::uint8_t>(note.placedPitch + shift);
    std::size_t marked = 0;
    for (FreePianoRollNote& note : mCommitted)
        if (!mGrid.HoldsPitch(note.placedPitch)) {
            MarkForRemoval(note, mGrid.trackMax);
            ++marked;
        }
    RemoveMarked(marked);
    mEvents.WriteNotes(mCommitted);
}

// The whole octaves that bring a file's notes from below into the rows, or from above.
int FreeRollEditor::OctaveShift() const
{
    // These start values leave the shift at 0 for an empty list.
    int lo = 128;
    int hi = 0;
    for (const FreePianoRollNote& note : mCommitted) {
        lo = std::min<int>(lo, note.placedPitch);
        hi = std::max<int>(hi, note.placedPitch);
    }
    const int bottom = mGrid.minNote;
    const int top = mGrid.minNote + mGrid.rows;
    int shift = 0;
    if (lo < bottom && hi <= top) {
        // Climbs by octaves until the lowest note is inside, or stops before the highest would
        // leave. With rows 36 to 83 and notes 20 to 40, the shift becomes 24, giving 44 to 64.
        while (hi + shift + 12 < top) {
            shift += 12;
            if (lo + shift >= bottom)
                break;
        }
    } else if (lo >= bottom && hi >= top) {
        // The same downwards: notes 50 to 90 get -12, giving 38 to 78. If notes lie outside on
        // both sides, neither branch applies and the shift is 0.
        while (lo + shift - 12 >= bottom) {
            shift -= 12;
            if (hi + shift < top)
                break;
        }
    }
    return shift;
}

// ---- list helpers ----

void FreeRollEditor::RangeFromSelection(FreeRange& range, bool fromNotesOnly)
{
    // With fromNotesOnly the limits start crossed, so any selected note replaces them, and without
    // one lo stays above hi and the range becomes [0, 0]. Otherwise the given range can only grow,
    // apart from a negative start being raised to 0.
    float lo = fromNotesOnly ? static_cast<float>(mGrid.trackMax) + 1 : std::max(range.start, 0.f);
    float hi = fromNotesOnly ? -1.f : range.end;
    for (const FreePianoRollNote& note : Current())
        if (note.IsSelected()) {
            lo = std::min(lo, note.start);
            hi = std::max(hi, note.start + note.length);
        }
    range = lo <= hi ? FreeRange{lo, hi} : FreeRange{};
    mEvents.RangeChanged(range);
}

void FreeRollEditor::SelectNone(float position)
{
    for (FreePianoRollNote& note : mCommitted)
        Select(note, false);
    // Both ranges are set, so a later CommitWorkingCopy can't bring back the old one.
    mRange = mSecondRange = {position, position};
    mEvents.RangeChanged(mRange);
}

void FreeRollEditor::RemoveMarked(std::size_t marked)
{
    RemoveMarkedNotes(Current(), marked, mGrid.trackMax);
    // Removal can shift the positions in the list, so a remembered index is no longer valid.
    mHovered = -1;
    QuantizeAll(Current(), mScaleIndex, mQuantizeMode);
}

void FreeRollEditor::QuantizeNote(FreePianoRollNote& note) const
{
    // Deriving from placedPitch rather than from pitch keeps the rounding of successive scales
    // from adding up.
    note.pitch = SnapPitchToScale(note.placedPitch, mScaleIndex, mQuantizeMode);
}

void FreeRollEditor::TrimOverlaps(std::size_t index)
{
    // The index refers to Current(), so callers looping over mWorking need mWorkingCurrent set,
    // and those looping over mCommitted need it cleared.
    ResolveNoteOverlaps(Current(), index, static_cast<float>(mGrid.trackMax));
}

bool FreeRollEditor::AnySelected() const
{
    // Looks at the committed list alone, so a working copy has to be committed before this is
    // asked.
    return std::any_of(mCommitted.begin(), mCommitted.end(),
                       [](const FreePianoRollNote& note) { return note.IsSelected(); });
}

}  // namespace Velmara::JuceVelmaraLib
