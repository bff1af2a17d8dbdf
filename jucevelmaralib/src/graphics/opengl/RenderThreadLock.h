#pragma once

#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>

namespace Velmara::JuceVelmaraLib {

// The message-manager lock a render thread takes while it paints components, as JUCE's own
// component painting does. Before the message thread waits on the render thread (borrowing the
// context, detaching it) it lends the lock: render-thread scopes then pass without it, since the
// tree cannot change while the message thread waits, and a wait already pending ends.
class RenderThreadLock {
public:
    // Holds the lock for a scope; a thread that holds it already (or the message thread) passes,
    // and so does every scope while the lock is lent.
    class Scoped {
    public:
        explicit Scoped(RenderThreadLock& lock);
        ~Scoped();
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;
        bool IsLocked() const { return mLocked; }

    private:
        RenderThreadLock& mLock;
        bool mLocked = false;
        bool mEntered = false;
    };

    // Message thread: a scope in which it waits on the render thread. The flag is set before the
    // pending wait is ended, so a render-thread scope either sees it or is woken.
    class Lent {
    public:
        explicit Lent(RenderThreadLock& lock) : mLock(lock)
        {
            mLock.mLent = true;
            mLock.mLock->abort();
        }
        ~Lent() { mLock.mLent = false; }
        Lent(const Lent&) = delete;
        Lent& operator=(const Lent&) = delete;

    private:
        RenderThreadLock& mLock;
    };

private:
    std::unique_ptr<juce::MessageManager::Lock> mLock = std::make_unique<juce::MessageManager::Lock>();
    std::atomic<bool> mLent{false};
};

}  // namespace Velmara::JuceVelmaraLib
