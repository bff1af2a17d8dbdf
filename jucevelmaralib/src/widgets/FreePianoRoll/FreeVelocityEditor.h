#pragma once

#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeRollEditor.h"

#include <optional>
#include <utility>

namespace Velmara::JuceVelmaraLib {

// The velocity editing of a free roll's notes, without drawing: each note sits at the height of
// its velocity (a fraction of the view from the top). Positions are steps across and fractions of
// the height down. Hover and highlight flags live in the shown copy only and are never committed.
class FreeVelocityEditor {
public:
    explicit FreeVelocityEditor(int trackMax) : mTrackMax(trackMax) {}

    // The fraction from the top where a note of that velocity sits.
    static float HeightOf(int velocity) { return 0.95f - static_cast<float>(velocity - 1) * 0.007480315f; }

    // The roll's notes; any working copy ends.
    void SetNotes(const FreePianoRollNoteList& notes);
    void SetRange(FreeRange range) { mRange = range; }

    // The note under the pointer (a selected one first, else the one starting nearest to the left),
    // -1 when none.
    int HitTest(float step, float fraction) const;
    // Marks the note under the pointer hovered in the working copy, which becomes shown.
    void Hover(float step, float fraction);
    // Selects by click or starts a rectangle; answers the range to push to the roll, if any.
    std::optional<FreeRange> Press(float step, float fraction);
    // Rectangle selection, or the velocity drag of the selected notes by `dyPixels` of a view
    // `height` pixels high; answers the range to push during a rectangle selection.
    std::optional<FreeRange> Drag(float step, float fraction, float dyPixels, float height);
    // Ends the gesture; after a press, answers the notes to commit (without hover flags).
    std::optional<FreePianoRollNoteList> Release();

    // The lowest and highest velocity of the selected shown notes; 128 and -1 without any.
    std::pair<int, int> SelectedVelocityRange() const;

    const FreePianoRollNoteList& Shown() const { return mWorkingCurrent ? mWorking : mNotes; }
    FreeRange Range() const { return mRange; }
    bool InRectangle() const { return mInRectangle; }
    const FreeRectangle& Rectangle() const { return mRectangle; }
    int TrackMax() const { return mTrackMax; }

private:
    void SelectInRectangle(float step, float fraction);

    int mTrackMax;
    FreePianoRollNoteList mNotes;
    FreePianoRollNoteList mWorking;
    bool mWorkingCurrent = false;
    bool mPressed = false;
    FreeRange mRange;
    float mDownStep = 0.f;
    float mDownFraction = 0.f;
    bool mInRectangle = false;
    FreeRectangle mRectangle;  // steps across, height fractions down
};

}  // namespace Velmara::JuceVelmaraLib
