#include "jucevelmaralib/src/graphics/opengl/RenderThreadLock.h"

namespace Velmara::JuceVelmaraLib {

RenderThreadLock::Scoped::Scoped(RenderThreadLock& lock) : mLock(lock)
{
    if (juce::MessageManager::existsAndIsLockedByCurrentThread()) {
        mLocked = true;
        return;
    }
    // A wait ends without the lock when the lock is lent, or when an earlier lending left its
    // abort behind: the second attempt then waits for real. Two failures without a lending mean
    // the message loop takes no more messages.
    for (int attempt = 0; attempt < 2 && !lock.mLent; ++attempt) {
        if (mLock.mLock->tryEnter()) {
            mEntered = true;
            mLocked = true;
            return;
        }
    }
    mLocked = lock.mLent;
}

RenderThreadLock::Scoped::~Scoped()
{
    if (mEntered)
        mLock.mLock->exit();
}

}  // namespace Velmara::JuceVelmaraLib
