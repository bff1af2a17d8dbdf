#include "server/src/EventChannel.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace Velmara::Companion {
namespace {

int NewWakeDescriptor()
{
    const int wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake < 0)
        throw std::system_error(errno, std::generic_category(), "eventfd");
    return wake;
}

}  // namespace

EventChannel::EventChannel(std::string path, bool closed) : mPath(std::move(path)), mClosed(closed) {}

void EventChannel::Publish(std::string block)
{
    {
        std::lock_guard lock(mMutex);
        ++mSequence;
        mNewest = std::move(block);
    }
    WakeSubscribers();
}

std::uint64_t EventChannel::Sequence() const
{
    std::lock_guard lock(mMutex);
    return mSequence;
}

void EventChannel::SetClosed(bool closed)
{
    {
        std::lock_guard lock(mMutex);
        mClosed = closed;
    }
    WakeSubscribers();
}

void EventChannel::WakeSubscribers() const
{
    // A subscriber checks the channel under mMutex before it waits, and its descriptor keeps the
    // count written after the change: no wake is lost.
    std::lock_guard lock(mWakesMutex);
    const std::uint64_t one = 1;
    for (const int wake : mWakes)
        [[maybe_unused]] const ssize_t written = ::write(wake, &one, sizeof(one));
}

EventChannel::Subscriber::Subscriber(EventChannel& channel, int socket)
    : mChannel(channel), mSocket(socket), mWake(NewWakeDescriptor())
{
    std::lock_guard lock(mChannel.mWakesMutex);
    mChannel.mWakes.push_back(mWake);
}

EventChannel::Subscriber::~Subscriber()
{
    {
        std::lock_guard lock(mChannel.mWakesMutex);
        mChannel.mWakes.erase(std::find(mChannel.mWakes.begin(), mChannel.mWakes.end(), mWake));
    }
    ::close(mWake);
}

EventChannel::WaitResult EventChannel::Subscriber::WaitNewer(std::uint64_t& seen, std::string& block)
{
    while (true) {
        {
            std::lock_guard lock(mChannel.mMutex);
            if (mChannel.mClosed)
                return WaitResult::Closed;
            if (mChannel.mSequence != seen) {
                seen = mChannel.mSequence;
                block = mChannel.mNewest;
                return WaitResult::Block;
            }
        }
        if (!WaitForWake())
            return WaitResult::Gone;
    }
}

bool EventChannel::Subscriber::WaitForWake() const
{
    // A hang-up or an error is reported whatever is asked for; POLLRDHUP adds the client's close of
    // its sending side. Data the client sends is not waited for.
    pollfd entries[] = {{mSocket, POLLRDHUP, 0}, {mWake, POLLIN, 0}};
    int ready = 0;
    do {
        ready = ::poll(entries, 2, -1);
    } while (ready < 0 && errno == EINTR);
    if (ready < 0 || entries[0].revents != 0)
        return false;
    std::uint64_t count = 0;
    [[maybe_unused]] const ssize_t taken = ::read(mWake, &count, sizeof(count));
    return true;
}

}  // namespace Velmara::Companion
