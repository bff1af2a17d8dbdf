#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::Companion {

// One server-sent event channel: keeps the newest published block and wakes the streams that
// wait for it. Streams copy the block under the lock and write it after releasing it; a publish
// wakes them after releasing it, so that a woken stream finds the lock free.
class EventChannel {
public:
    enum class WaitResult { Block, Gone, Closed };

    // One open stream of the channel, for its life: woken by every publish and by closing, and by
    // its client's leaving (the client's socket hangs up).
    class Subscriber {
    public:
        // socket: the client's connection; a negative one is not watched.
        Subscriber(EventChannel& channel, int socket);
        ~Subscriber();
        Subscriber(const Subscriber&) = delete;
        Subscriber& operator=(const Subscriber&) = delete;

        // Waits for a block published after `seen`: on Block, seen and block take the newest
        // block's number and text. Gone when the client has left, Closed when the server stops.
        WaitResult WaitNewer(std::uint64_t& seen, std::string& block);

    private:
        // True when woken; false when the client's socket hung up.
        bool WaitForWake() const;

        EventChannel& mChannel;
        const int mSocket;
        const int mWake;  // an event descriptor, readable once the channel has news
    };

    EventChannel(std::string path, bool closed);

    void Publish(std::string block);
    // The number of blocks published so far; a stream opened now waits for a higher one.
    std::uint64_t Sequence() const;
    // Closing ends every waiting stream and refuses new waits until reopened.
    void SetClosed(bool closed);
    const std::string& Path() const { return mPath; }

private:
    // Signals every subscriber's event descriptor; called without mMutex held.
    void WakeSubscribers() const;

    mutable std::mutex mMutex;  // guards the sequence, the newest block and the closed flag
    // Guards mWakes: a subscriber's descriptor stays open while it is listed.
    mutable std::mutex mWakesMutex;
    std::vector<int> mWakes;  // the subscribers' event descriptors
    std::uint64_t mSequence = 0;
    std::string mNewest;
    const std::string mPath;
    bool mClosed;
};

}  // namespace Velmara::Companion
