#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace Velmara::Companion {

// One server-sent event channel: keeps the newest published block and wakes the streams that
// wait for it. Streams copy the block under the lock and write it after releasing it.
class EventChannel {
public:
    enum class WaitResult { Block, Idle, Closed };

    EventChannel(std::string path, bool closed);

    void Publish(std::string block);
    // The number of blocks published so far; a stream opened now waits for a higher one.
    std::uint64_t Sequence() const;
    // Waits up to the time-out for a block published after `seen`. On Block, seen and block
    // take the newest block's number and text; Closed when the server is stopping.
    WaitResult WaitNewer(std::uint64_t& seen, std::string& block, std::chrono::milliseconds timeout);
    // Closing ends every waiting stream and refuses new waits until reopened.
    void SetClosed(bool closed);
    const std::string& Path() const { return mPath; }

private:
    mutable std::mutex mMutex;
    std::condition_variable mWake;
    std::uint64_t mSequence = 0;
    std::string mNewest;
    const std::string mPath;
    bool mClosed;
};

}  // namespace Velmara::Companion
