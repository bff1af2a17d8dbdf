/*
 * Forwards a companion's requests to the roll it is attached to, passing the companion itself
 * along so that the roll can tell the sender from its other listeners. Each call first tests
 * mRoll, so a detached companion's requests do nothing. AttachTo accepts null and does not set
 * mRoll itself; the destructor takes the companion off its roll.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRollListener.h"

#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRoll.h"

namespace Velmara::JuceVelmaraLib {

FreePianoRollListener<kFreeNoteCapacity>::~FreePianoRollListener()
{
    if (mRoll != nullptr)
        mRoll->RemoveListener(this);
}

void FreePianoRollListener<kFreeNoteCapacity>::AttachTo(Roll* roll)
{
    if (roll != nullptr)
        roll->AddListener(this);
}

void FreePianoRollListener<kFreeNoteCapacity>::SetRange(const float range[2])
{
    if (mRoll != nullptr)
        mRoll->ShareRange(range, this);
}

void FreePianoRollListener<kFreeNoteCapacity>::PreviewNotes(const FreePianoRollNoteList& notes)
{
    if (mRoll != nullptr)
        mRoll->ShowPreview(notes, this);
}

void FreePianoRollListener<kFreeNoteCapacity>::EndPreview()
{
    if (mRoll != nullptr)
        mRoll->EndPreview(this);
}

void FreePianoRollListener<kFreeNoteCapacity>::CommitNotes(const FreePianoRollNoteList& notes)
{
    if (mRoll != nullptr)
        mRoll->CommitCompanionNotes(notes, this);
}

}  // namespace Velmara::JuceVelmaraLib
