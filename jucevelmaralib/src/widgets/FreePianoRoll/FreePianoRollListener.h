#pragma once

#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeNoteList.h"

#include <cstddef>

namespace Velmara::JuceVelmaraLib {

template <std::size_t Capacity>
class FreePianoRoll;
template <std::size_t Capacity>
class FreePianoRollListener;

// A companion of a free piano roll: it follows the roll's shown notes and range, and may push a
// range or a preview of notes into it. Roll and companion detach from each other when either goes.
template <>
class FreePianoRollListener<kFreeNoteCapacity> {
public:
    using Roll = FreePianoRoll<kFreeNoteCapacity>;

    virtual ~FreePianoRollListener();
    virtual void NotesChanged(const FreePianoRollNoteList& notes) = 0;
    virtual void RangeChanged(const float range[2]) = 0;

    // When attached: the roll's range, told to its other companions.
    void SetRange(const float range[2]);
    // When attached: the roll shows the notes as its working copy, told to its other companions.
    void PreviewNotes(const FreePianoRollNoteList& notes);
    // When attached: the roll shows its own notes again and its other companions see them.
    void EndPreview();
    // When attached: the notes become the roll's, written to its note data.
    void CommitNotes(const FreePianoRollNoteList& notes);

    Roll* GetPianoRoll() const { return mRoll; }

protected:
    // Attaches to the roll when the component is one; null or another class leaves it detached.
    void AttachTo(Roll* roll);

private:
    friend Roll;
    Roll* mRoll = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
