#pragma once

#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeNoteList.h"

#include <cstddef>

namespace Velmara::JuceVelmaraLib {

// A time span in steps; an empty one is the insertion cursor.
struct FreeRange {
    float start = 0.f;
    float end = 0.f;

    bool Empty() const { return start == end; }
};

// A selection rectangle in steps and rows (0 = the bottom row).
struct FreeRectangle {
    float x = 0.f;
    float y = 0.f;
    float w = 0.f;
    float h = 0.f;
};

enum class FreeEditMode { None, ResizeStart, ResizeEnd, Move, Rectangle, ToggleSelection, Velocity };

enum class FreeRollKey { Delete, SelectAll, Copy, Cut, Paste, Duplicate, Up, Down, Left, Right };

// A pointer position in pixels with the modifier keys of its event.
struct FreePointer {
    float x = 0.f;
    float y = 0.f;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool right = false;
};

// What the editor reports to the roll that shows it.
class FreeRollEvents {
public:
    virtual ~FreeRollEvents() = default;
    // The list becomes the note data and every companion sees it.
    virtual void WriteNotes(const FreePianoRollNoteList& notes) = 0;
    // Companions see the list; the note data is not written.
    virtual void NotesChanged(const FreePianoRollNoteList& notes) = 0;
    virtual void RangeChanged(FreeRange range) = 0;
    virtual void TrackLengthChanged(int steps) = 0;
    virtual void HoveredPitch(int pitch) = 0;
};

// The notes of a free piano roll and every edit of them, without drawing. The committed list is
// what the note data holds; a gesture or a run of arrow-key nudges edits a working copy of it that
// is shown meanwhile. Pointer positions are pixels of a view of the given size.
class FreeRollEditor {
public:
    FreeRollEditor(const FreeRollGrid& grid, FreeRollEvents& events);

    void SetView(float width, float height, float scale);
    // The notes read from the note data: the selection is cleared and the range becomes [0, 0].
    void ReplaceNotes(FreePianoRollNoteList notes);
    // The notes of an imported file, re-quantised, fitted into the rows by whole octaves when the
    // whole file fits that way, the notes still outside dropped; then written.
    void ImportNotes(FreePianoRollNoteList notes);
    void SetTrackLength(int steps) { mTrackLength = steps; }
    // Stores the scale or the mode and re-quantises every note, then writes them.
    void SetScale(int scaleIndex, int quantizeMode);

    void Hover(const FreePointer& p);
    void Press(const FreePointer& p);
    void Drag(const FreePointer& p);
    void Release(const FreePointer& p);
    // Adds a note at an empty place (one of the scale), deletes the note under the pointer.
    void DoubleClick(const FreePointer& p);
    void Key(FreeRollKey key, bool shift, bool alt);

    void Clear();
    // Repeats the selection after it; without one, doubles the track (up to its maximum length).
    void Duplicate();
    // Ends any working copy, then makes each selected note (every note without selection) last
    // until the next one.
    void Legato();
    // Transposes every note, only when all of them stay in the rows, then writes them.
    void Transpose(int semitones);
    void ApplyScale();
    // A companion's preview becomes the shown working copy; a companion's edit the committed list.
    void Preview(FreePianoRollNoteList notes);
    void CommitFromCompanion(FreePianoRollNoteList notes);
    void DropPreview() { mWorkingCurrent = false; }

    const FreePianoRollNoteList& Shown() const { return mWorkingCurrent ? mWorking : mCommitted; }
    const FreePianoRollNoteList& Committed() const { return mCommitted; }
    bool IsWorkingCopyShown() const { return mWorkingCurrent; }
    FreeRange ShownRange() const { return mSecondCurrent ? mSecondRange : mRange; }
    FreeRange Range() const { return mRange; }
    FreeEditMode Mode() const { return mMode; }
    int HoveredNote() const { return mHovered; }
    const FreeRectangle& SelectionRectangle() const { return mRectangle; }
    bool HasPassedOneStep() const { return mMoved; }
    bool IsFree() const { return mFree; }
    const FreeRollGrid& Grid() const { return mGrid; }
    int TrackLength() const { return mTrackLength; }
    int ScaleIndex() const { return mScaleIndex; }
    void SetRange(FreeRange range) { mRange = range; }

private:
    struct Nudge {
        float time = 0.f;
        int pitch = 0;
        float length = 0.f;
        float frac = 0.f;
        bool onGrid = true;
    };

    FreePianoRollNoteList& Current() { return mWorkingCurrent ? mWorking : mCommitted; }
    float StepAt(const FreePointer& p) const;
    float RowAt(const FreePointer& p) const;
    void HitTest(const FreePointer& p);
    FreeEditMode ModeOver(const FreePianoRollNote& note, const FreePointer& p) const;
    float Snap(float delta, float edge, bool forMove);
    void PressEmptyPlace(float step, bool shift);
    void PressNote(bool shift);
    void DragResizeStart(float delta);
    void DragMove(float delta, float rowDelta, bool ctrl);
    void DragVelocity(float dy);
    void DragRectangle(float step, float row);
    void ReleaseEdit(float delta, float rowDelta);
    void CommitAndWrite();
    void MoveSelection(float delta, int pitchDelta);
    void ResizeSelectionEnd(float delta, bool trim);
    void SelectInRectangle(float x, float y, float w, float h);
    void AddNoteAt(float step, float row);
    void DeleteSelection();
    void CopySelection();
    void Paste(bool dropSelection);
    void SelectAll();
    void CommitWorkingCopy();
    void ResetNudge();
    void NudgeTime(bool right, bool alt);
    void ApplyNudge(const Nudge& before);
    void RangeFromSelection(FreeRange& range, bool fromNotesOnly);
    void SelectNone(float position);
    void RemoveMarked(std::size_t marked);
    void QuantizeNote(FreePianoRollNote& note) const;
    void TrimOverlaps(std::size_t index);
    int OctaveShift() const;
    bool AnySelected() const;

    FreeRollGrid mGrid;
    FreeRollEvents& mEvents;
    float mWidth = 1.f;
    float mHeight = 1.f;
    float mScale = 1.f;
    FreePianoRollNoteList mCommitted;
    FreePianoRollNoteList mWorking;
    FreePianoRollNoteList mClipboard;
    float mClipboardLength = 0.f;
    bool mWorkingCurrent = false;
    FreeRange mRange;
    FreeRange mSecondRange;
    FreeRectangle mRectangle;
    bool mSecondCurrent = false;
    FreeEditMode mMode = FreeEditMode::None;
    int mHovered = -1;
    float mDownStep = 0.f;
    float mDownRow = 0.f;
    float mDownY = 0.f;
    bool mMoved = false;
    bool mFree = false;
    int mTrackLength = 0;
    int mScaleIndex = 0;
    int mQuantizeMode = 0;
    int mFocused = -1;
    Nudge mNudge;
};

}  // namespace Velmara::JuceVelmaraLib
