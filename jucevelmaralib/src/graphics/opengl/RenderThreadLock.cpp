#include "jucevelmaralib/src/graphics/opengl/RenderThreadLock.h"

namespace Velmara::JuceVelmaraLib {

RenderThreadLock::Scoped::Scoped(RenderThreadLock& lock) : mLock(lock)
{
    if (lock.mLent || juce::MessageManager::existsAndIsLockedByCurrentThread()) {
        mLocked = true;
        return;
    }
    mEntered = mLock.mLock->tryEnter();
    mLocked = mEntered;
}

RenderThreadLock::Scoped::~Scoped()
{
    if (mEntered)
        mLock.mLock->exit();
}

}  // namespace Velmara::JuceVelmaraLib
