/*
 * Keeps two copies of the notes, the last accepted list and a working one that gestures change,
 * and shows the working one while it is current. Hover and Press refresh the working copy; a
 * velocity drag rebuilds it from the accepted list, while a rectangle only updates its selection
 * flags. Release adopts it and answers a list only if a press came before.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeVelocityEditor.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr std::uint8_t kHoverFlags = kNoteHighlighted | kNoteHovered;

void ClearFlags(FreePianoRollNoteList& notes, std::uint8_t flags)
{
    for (FreePianoRollNote& note : notes)
        note.flags &= static_cast<std::uint8_t>(~flags);
}

// The comparisons are strict, so spans that merely touch do not overlap.
bool Overlaps(float a0, float a1, float b0, float b1)
{
    return a0 < b1 && b0 < a1;
}

}  // namespace

void FreeVelocityEditor::SetNotes(const FreePianoRollNoteList& notes)
{
    mNotes = notes;
    mWorkingCurrent = false;
}

int FreeVelocityEditor::HitTest(float step, float fraction) const
{
    int found = -1;
    for (std::size_t i = 0; i < mNotes.size(); ++i) {
        const FreePianoRollNote& note = mNotes[i];
        const float top = HeightOf(note.velocity);
        // A note can be hit in a band 0.05 of the height deep, starting at its velocity's height:
        // velocity 100 sits at about 0.209 and is hit down to about 0.259.
        if (fraction < top || fraction > top + 0.05f || step < note.start || step >= note.start + note.length)
            continue;
        if (found < 0) {
            found = static_cast<int>(i);
            continue;
        }
        const FreePianoRollNote& best = mNotes[static_cast<std::size_t>(found)];
        // Candidates all start at or before `step`, so the later start is the nearer one. On a
        // full tie the earlier note in the list stays.
        const bool nearer = note.start > best.start;
        if ((note.IsSelected() && !best.IsSelected()) || (note.IsSelected() == best.IsSelected() && nearer))
            found = static_cast<int>(i);
    }
    return found;
}

void FreeVelocityEditor::Hover(float step, float fraction)
{
    ClearFlags(mNotes, kHoverFlags);
    if (const int hit = HitTest(step, fraction); hit >= 0)
        mNotes[static_cast<std::size_t>(hit)].flags |= kHoverFlags;
    mWorking = mNotes;
    mWorkingCurrent = true;
}

std::optional<FreeRange> FreeVelocityEditor::Press(float step, float fraction)
{
    mDownStep = step;
    mDownFraction = fraction;
    mPressed = true;
    mWorkingCurrent = true;
    std::optional<FreeRange> pushed;
    const int hit = HitTest(step, fraction);
    if (hit < 0) {
        // 0xFF removes the selection along with the hover flags.
        ClearFlags(mNotes, 0xFF);
        mRange = {std::round(step), std::round(step)};
        pushed = mRange;
        mInRectangle = true;
        mRectangle = {step, fraction, 0.f, 0.f};
    } else if (FreePianoRollNote& note = mNotes[static_cast<std::size_t>(hit)]; note.IsSelected()) {
        // The selection is kept, so that a drag starting on one selected note changes them all.
        ClearFlags(mNotes, kHoverFlags);
    } else {
        ClearFlags(mNotes, 0xFF);
        note.flags = kNoteSelected;
        // Widened to whole steps: a note from 2.5 to 3.5 gives the range 2 to 4.
        mRange = {std::floor(note.start), std::ceil(note.start + note.length)};
        pushed = mRange;
    }
    mWorking = mNotes;
    return pushed;
}

std::optional<FreeRange> FreeVelocityEditor::Drag(float step, float fraction, float dyPixels, float height)
{
    if (mInRectangle) {
        SelectInRectangle(step, fraction);
        mRange = {std::round(mRectangle.x), std::round(mRectangle.x + mRectangle.w)};
        return mRange;
    }
    // Starting again from mNotes makes `dyPixels` the distance since the press, not since the last
    // call. Notes held at a limit therefore regain their differences when the pointer comes back.
    mWorking = mNotes;
    mWorkingCurrent = true;
    // The factor is the inverse of the slope in HeightOf, so notes follow the pointer: 30 pixels
    // up in a view 200 high gives 20.05, cut to 20.
    const int change = static_cast<int>(-std::round(dyPixels) * 133.68422f / std::max(height, 1.f));
    for (FreePianoRollNote& note : mWorking)
        if (note.IsSelected())
            note.velocity = static_cast<std::uint8_t>(std::clamp(note.velocity + change, 1, 127));
    return std::nullopt;
}

void FreeVelocityEditor::SelectInRectangle(float step, float fraction)
{
    mRectangle = {std::min(mDownStep, step), std::min(mDownFraction, fraction), std::abs(step - mDownStep),
                  std::abs(fraction - mDownFraction)};
    for (FreePianoRollNote& note : mWorking) {
        const float top = HeightOf(note.velocity);
        // Only the start of a note counts, not its length: a rectangle from 3 to 5 misses a note
        // that runs from 2 to 6.
        const bool inside =
            Overlaps(note.start, note.start + 0.05f, mRectangle.x, mRectangle.x + mRectangle.w) &&
            Overlaps(top, top + 0.05f, mRectangle.y, mRectangle.y + mRectangle.h);
        note.flags =
            static_cast<std::uint8_t>(inside ? note.flags | kNoteSelected : note.flags & ~kNoteSelected);
    }
}

std::optional<FreePianoRollNoteList> FreeVelocityEditor::Release()
{
    // The working copy is adopted even after a mere hover, so the hover flags have to be cleared
    // after this and not before.
    if (mWorkingCurrent)
        mNotes = mWorking;
    mWorkingCurrent = false;
    mInRectangle = false;
    ClearFlags(mNotes, kHoverFlags);
    if (!mPressed)
        return std::nullopt;
    mPressed = false;
    return mNotes;
}

std::pair<int, int> FreeVelocityEditor::SelectedVelocityRange() const
{
    // Both values lie outside 1 to 127, so the first selected note replaces both.
    std::pair<int, int> range{128, -1};
    for (const FreePianoRollNote& note : Shown())
        if (note.IsSelected()) {
            range.first = std::min<int>(range.first, note.velocity);
            range.second = std::max<int>(range.second, note.velocity);
        }
    return range;
}

}  // namespace Velmara::JuceVelmaraLib
