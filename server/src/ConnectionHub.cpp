#include "server/src/ConnectionHub.h"

#include "server/src/RequestHead.h"
#include "server/src/ServingThread.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string_view>

namespace Velmara::Companion {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kServiceUnavailable =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view kRequestTimeout =
    "HTTP/1.1 408 Request Timeout\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::string_view kHeadTooLarge =
    "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
constexpr std::size_t kReadChunk = 4096;
// Bytes a refused client may still have in flight; what is left over is reset with the close.
constexpr int kDrainReads = 16;

// Sends a short answer without waiting and closes: reading what the client had already sent
// lets the answer arrive before the close resets the connection.
void AnswerAndClose(int socket, std::string_view answer)
{
    ::send(socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
    ::shutdown(socket, SHUT_WR);
    char discard[kReadChunk];
    for (int reads = 0; reads < kDrainReads; ++reads)
        if (::recv(socket, discard, sizeof(discard), MSG_DONTWAIT) <= 0)
            break;
    ::close(socket);
}

Clock::time_point DeadlineOf(const PendingConnection& connection, const ServerSettings& settings)
{
    return connection.since + (connection.requestStarted ? settings.requestTimeout : settings.idleTimeout);
}

}  // namespace

ConnectionHub::ConnectionHub(const ServerSettings& settings, const void* owner, Dispatch dispatch)
    : mSettings(settings), mOwner(owner), mDispatch(std::move(dispatch)), mWake(::eventfd(0, EFD_CLOEXEC))
{}

ConnectionHub::~ConnectionHub()
{
    Stop();
    ::close(mWake);
}

void ConnectionHub::Start()
{
    {
        std::lock_guard lock(mMutex);
        mStopping = false;
    }
    mThread = std::thread([this] { Run(); });
}

void ConnectionHub::Stop()
{
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    Wake();
    if (mThread.joinable())
        mThread.join();
    std::lock_guard lock(mMutex);
    for (const int socket : mArrived)
        ::close(socket);
    mArrived.clear();
    for (PendingConnection& connection : mReturned)
        mWaiting.push_back(std::move(connection));
    mReturned.clear();
    for (const PendingConnection& connection : mWaiting)
        ::close(connection.socket);
    mOpen -= mWaiting.size();
    mWaiting.clear();
}

void ConnectionHub::Wake()
{
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(mWake, &one, sizeof(one));
}

void ConnectionHub::Admit(int socket)
{
    {
        std::lock_guard lock(mMutex);
        if (!mStopping) {
            mArrived.push_back(socket);
            socket = -1;
        }
    }
    if (socket >= 0) {
        ::close(socket);
        return;
    }
    Wake();
}

void ConnectionHub::Return(PendingConnection connection)
{
    {
        std::lock_guard lock(mMutex);
        if (!mStopping) {
            mReturned.push_back(std::move(connection));
            connection.socket = -1;
        }
    }
    if (connection.socket >= 0) {
        Close(connection.socket);
        return;
    }
    Wake();
}

void ConnectionHub::Close(int socket)
{
    // Counted off first: a client that sees the close may connect again at once.
    --mOpen;
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

void ConnectionHub::Run()
{
    const ServingThreadScope serving(mOwner);
    std::vector<pollfd> polled;
    while (true) {
        {
            std::lock_guard lock(mMutex);
            if (mStopping)
                return;
        }
        TakeArrivals();
        polled.assign(1, pollfd{mWake, POLLIN, 0});
        for (const PendingConnection& connection : mWaiting)
            polled.push_back(pollfd{connection.socket, POLLIN, 0});
        if (::poll(polled.data(), polled.size(), PollTimeoutMs()) < 0 && errno != EINTR)
            return;
        if (polled[0].revents != 0) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto read = ::read(mWake, &count, sizeof(count));
        }
        // Backwards, so that removing a connection moves only ones already looked at.
        for (std::size_t index = polled.size() - 1; index > 0; --index)
            if (polled[index].revents != 0)
                ReadFrom(index - 1);
        ExpireWaits();
    }
}

void ConnectionHub::TakeArrivals()
{
    std::vector<int> arrived;
    std::vector<PendingConnection> returned;
    {
        std::lock_guard lock(mMutex);
        arrived.swap(mArrived);
        returned.swap(mReturned);
    }
    for (PendingConnection& connection : returned)
        Hold(std::move(connection));
    for (const int socket : arrived)
        AdmitOne(socket);
}

void ConnectionHub::AdmitOne(int socket)
{
    if (mOpen >= mSettings.maxConnections && !EvictLongestWaiting()) {
        AnswerAndClose(socket, kServiceUnavailable);
        return;
    }
    ++mOpen;
    mWaiting.push_back(PendingConnection{socket, {}, Clock::now(), false, 0});
}

void ConnectionHub::Hold(PendingConnection connection)
{
    switch (ArrivalOf(connection.received, mSettings)) {
        case RequestArrival::Partial:
            mWaiting.push_back(std::move(connection));
            return;
        case RequestArrival::HeadTooLarge:
            AnswerAndClose(connection.socket, kHeadTooLarge);
            --mOpen;
            return;
        case RequestArrival::Complete:
            try {
                mDispatch(std::move(connection));
            } catch (...) {
                Close(connection.socket);
            }
            return;
    }
}

// Makes room for a new connection: closes the one that has waited longest for a request,
// else the one whose request has taken longest to arrive.
bool ConnectionHub::EvictLongestWaiting()
{
    const auto longest = std::min_element(
        mWaiting.begin(), mWaiting.end(), [](const PendingConnection& a, const PendingConnection& b) {
            return a.requestStarted != b.requestStarted ? !a.requestStarted : a.since < b.since;
        });
    if (longest == mWaiting.end())
        return false;
    const std::size_t index = static_cast<std::size_t>(longest - mWaiting.begin());
    if (longest->requestStarted)
        AnswerAndClose(longest->socket, kServiceUnavailable);
    else
        ::close(longest->socket);
    Drop(index);
    return true;
}

void ConnectionHub::ReadFrom(std::size_t index)
{
    PendingConnection& connection = mWaiting[index];
    char chunk[kReadChunk];
    while (true) {
        const ssize_t received = ::recv(connection.socket, chunk, sizeof(chunk), MSG_DONTWAIT);
        if (received < 0 && errno == EINTR)
            continue;
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (received <= 0) {
            ::close(connection.socket);
            Drop(index);
            return;
        }
        if (!connection.requestStarted) {
            connection.requestStarted = true;
            connection.since = Clock::now();
        }
        connection.received.append(chunk, static_cast<std::size_t>(received));
        if (ArrivalOf(connection.received, mSettings) != RequestArrival::Partial) {
            PendingConnection arrived = std::move(connection);
            std::swap(mWaiting[index], mWaiting.back());
            mWaiting.pop_back();
            Hold(std::move(arrived));
            return;
        }
    }
}

void ConnectionHub::ExpireWaits()
{
    const auto now = Clock::now();
    for (std::size_t index = mWaiting.size(); index > 0; --index) {
        const PendingConnection& connection = mWaiting[index - 1];
        if (now < DeadlineOf(connection, mSettings))
            continue;
        if (connection.requestStarted)
            AnswerAndClose(connection.socket, kRequestTimeout);
        else
            ::close(connection.socket);
        Drop(index - 1);
    }
}

int ConnectionHub::PollTimeoutMs() const
{
    if (mWaiting.empty())
        return -1;
    auto nearest = DeadlineOf(mWaiting.front(), mSettings);
    for (const PendingConnection& connection : mWaiting)
        nearest = std::min(nearest, DeadlineOf(connection, mSettings));
    const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(nearest - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(remaining.count(), 0));
}

// Forgets a connection whose socket is already closed.
void ConnectionHub::Drop(std::size_t index)
{
    std::swap(mWaiting[index], mWaiting.back());
    mWaiting.pop_back();
    --mOpen;
}

}  // namespace Velmara::Companion
