#include "jucevelmaralib/src/sounddesign/CancellableMessageLock.h"

#include <juce_events/juce_events.h>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

struct CancellableMessageLock::Impl {
    juce::MessageManager::Lock lock;
    bool held = false;
};

CancellableMessageLock::CancellableMessageLock() : mImpl(std::make_unique<Impl>()) {}

CancellableMessageLock::~CancellableMessageLock()
{
    if (mImpl->held)
        mImpl->lock.exit();
}

// tryEnter may also return false on a spurious abort: the check decides whether to wait again.
bool CancellableMessageLock::Enter(const std::function<bool()>& isCancelled)
{
    while (!mImpl->held && !isCancelled())
        mImpl->held = mImpl->lock.tryEnter();
    return mImpl->held;
}

void CancellableMessageLock::Abort()
{
    mImpl->lock.abort();
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
