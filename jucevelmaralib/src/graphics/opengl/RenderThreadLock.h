#pragma once

#include <juce_events/juce_events.h>

#include <atomic>
#include <memory>

namespace Velmara::JuceVelmaraLib {

// The message-manager lock a render thread takes while it paints components, as JUCE's own
// component painting does: the message thread aborts a pending wait before it detaches the
// context, so that detaching never waits on a render thread that waits on the message thread.
class RenderThreadLock {
public:
    // Holds the lock for a scope; a thread that holds it already (or the message thread) passes.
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

    // Message thread: ends a wait of the render thread (or its next attempt) without the lock.
    void Abort() { mLock->abort(); }
    // Message thread, while no render thread uses it: forgets an abort nobody waited for.
    void Renew() { mLock = std::make_unique<juce::MessageManager::Lock>(); }

    // Marks work that the render thread runs while the message thread waits for it (the tree
    // cannot change): scopes opened meanwhile pass without the lock.
    class Lent {
    public:
        explicit Lent(RenderThreadLock& lock) : mLock(lock) { mLock.mLent = true; }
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
