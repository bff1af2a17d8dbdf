#include "server/src/EventChannel.h"

namespace Velmara::Companion {

EventChannel::EventChannel(std::string path, bool closed) : mPath(std::move(path)), mClosed(closed) {}

void EventChannel::Publish(std::string block)
{
    {
        std::lock_guard lock(mMutex);
        ++mSequence;
        mNewest = std::move(block);
    }
    mWake.notify_all();
}

std::uint64_t EventChannel::Sequence() const
{
    std::lock_guard lock(mMutex);
    return mSequence;
}

EventChannel::WaitResult EventChannel::WaitNewer(std::uint64_t& seen, std::string& block,
                                                 std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mMutex);
    const bool woken = mWake.wait_for(lock, timeout, [&] { return mClosed || mSequence != seen; });
    if (mClosed)
        return WaitResult::Closed;
    if (!woken)
        return WaitResult::Idle;
    seen = mSequence;
    block = mNewest;
    return WaitResult::Block;
}

void EventChannel::SetClosed(bool closed)
{
    {
        std::lock_guard lock(mMutex);
        mClosed = closed;
    }
    mWake.notify_all();
}

}  // namespace Velmara::Companion
