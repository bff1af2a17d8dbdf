#pragma once

#include <functional>
#include <memory>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// JUCE's message-manager lock taken from a worker that must give up when asked: Enter waits for
// the lock until it is held or the cancel check answers true; Abort (any thread) wakes the wait so
// the check is made again. Released by the destructor. On the message thread Enter holds at once.
class CancellableMessageLock {
public:
    CancellableMessageLock();
    ~CancellableMessageLock();
    CancellableMessageLock(const CancellableMessageLock&) = delete;
    CancellableMessageLock& operator=(const CancellableMessageLock&) = delete;

    bool Enter(const std::function<bool()>& isCancelled);
    void Abort();

private:
    struct Impl;
    std::unique_ptr<Impl> mImpl;
};

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
