#include "server/src/ConnectionHub.h"

#include "server/src/RequestHead.h"
#include "server/src/ServingThread.h"

#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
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
// The set's tag of the wake-up descriptor; connections count from 1.
constexpr std::uint64_t kWakeTag = 0;
// Descriptors left to the rest of the process when the descriptor limit bounds the connections.
constexpr rlim_t kOtherDescriptors = 128;

// The settings' cap, lowered to what the process's descriptor limit leaves: beyond that, accepting
// would fail, and so would whatever else of the process opens a descriptor.
std::size_t ConnectionCapOf(const ServerSettings& settings)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return settings.maxConnections;
    const rlim_t left = limit.rlim_cur > 2 * kOtherDescriptors ? limit.rlim_cur - kOtherDescriptors
                                                               : limit.rlim_cur / 2;
    return std::min<std::size_t>(settings.maxConnections, std::max<rlim_t>(left, 1));
}

// Sends a short answer without waiting and closes: reading what the client had already sent
// lets the answer arrive before the close resets the connection. Without an answer, just closes.
void AnswerAndClose(int socket, std::string_view answer)
{
    if (!answer.empty()) {
        ::send(socket, answer.data(), answer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        ::shutdown(socket, SHUT_WR);
        char discard[kReadChunk];
        for (int reads = 0; reads < kDrainReads; ++reads)
            if (::recv(socket, discard, sizeof(discard), MSG_DONTWAIT) <= 0)
                break;
    }
    ::close(socket);
}

Clock::time_point DeadlineOf(const PendingConnection& connection, const ServerSettings& settings)
{
    return connection.since + (connection.requestStarted ? settings.requestTimeout : settings.idleTimeout);
}

// The shortest of the limits that the timekeeper enforces.
Clock::duration ShortestLimit(const ServerSettings& settings)
{
    return std::min(settings.idleTimeout, settings.requestTimeout);
}

// How long a worker keeps a connection after a response: at most half the shortest limit, so
// that a connection parked after its wait still has time before its deadline.
Clock::duration NextRequestWait(const ServerSettings& settings)
{
    return std::min<Clock::duration>(settings.nextRequestWait, ShortestLimit(settings) / 2);
}

timespec TimespecOf(Clock::duration duration)
{
    const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(duration).count();
    constexpr long long kPerSecond = 1'000'000'000;
    return timespec{static_cast<std::time_t>(nanos / kPerSecond), static_cast<long>(nanos % kPerSecond)};
}

bool IsReadable(int descriptor)
{
    pollfd watched{descriptor, POLLIN, 0};
    return ::poll(&watched, 1, 0) > 0;
}

enum class Reception { Open, Ended };

// Tells a client that waits for it before it sends its body to go on. The socket has room for
// so short an answer unless the client reads none of its answers: false then, or when it is gone.
bool SendContinueWhenDue(PendingConnection& connection)
{
    if (!connection.scan.ContinueDue())
        return true;
    connection.scan.MarkContinueSent();
    return ::send(connection.socket, kContinueAnswer.data(), kContinueAnswer.size(),
                  MSG_DONTWAIT | MSG_NOSIGNAL) == static_cast<ssize_t>(kContinueAnswer.size());
}

// Reads what has arrived without waiting, until the request is in (or too large) or nothing
// more is there; then a client that waits for it to send its body is told to go on.
Reception ReceiveArrived(PendingConnection& connection, const ServerSettings& settings)
{
    char chunk[kReadChunk];
    while (connection.scan.Arrival(connection.received, settings) == RequestArrival::Partial) {
        const ssize_t received = ::recv(connection.socket, chunk, sizeof(chunk), MSG_DONTWAIT);
        if (received < 0 && errno == EINTR)
            continue;
        if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return SendContinueWhenDue(connection) ? Reception::Open : Reception::Ended;
        if (received <= 0)
            return Reception::Ended;
        if (!connection.requestStarted) {
            connection.requestStarted = true;
            connection.since = Clock::now();
        }
        connection.received.append(chunk, static_cast<std::size_t>(received));
    }
    return Reception::Open;
}

void Arm(int epoll, int operation, int socket, std::uint64_t tag)
{
    epoll_event event{};
    event.events = EPOLLIN | EPOLLONESHOT;
    event.data.u64 = tag;
    ::epoll_ctl(epoll, operation, socket, &event);
}

}  // namespace

ConnectionHub::ConnectionHub(const ServerSettings& settings, const void* owner, Serve serve)
    : mSettings(settings),
      mCap(ConnectionCapOf(settings)),
      mOwner(owner),
      mServe(std::move(serve)),
      mEpoll(::epoll_create1(EPOLL_CLOEXEC)),
      mWake(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
{
    // Level-triggered and never disarmed: once written, every worker sees it.
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = kWakeTag;
    ::epoll_ctl(mEpoll, EPOLL_CTL_ADD, mWake, &event);
}

ConnectionHub::~ConnectionHub()
{
    Stop();
    ::close(mWake);
    ::close(mEpoll);
}

void ConnectionHub::Start()
{
    {
        std::lock_guard lock(mMutex);
        mStopping = false;
    }
    mTimekeeper = std::thread([this] { KeepTime(); });
    const std::size_t workers = std::max<std::size_t>(mSettings.workerThreads, 1);
    for (std::size_t index = 0; index < workers; ++index)
        mWorkers.emplace_back([this] { Work(); });
}

void ConnectionHub::Stop()
{
    {
        std::lock_guard lock(mMutex);
        mStopping = true;
    }
    mStopped.notify_all();
    mRoom.notify_all();
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(mWake, &one, sizeof(one));
    for (std::thread& worker : mWorkers)
        worker.join();
    mWorkers.clear();
    if (mTimekeeper.joinable())
        mTimekeeper.join();
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(mWake, &count, sizeof(count));
    std::lock_guard lock(mMutex);
    while (!mHeld.empty())
        CloseLocked(mHeld.begin(), {});
}

void ConnectionHub::Admit(int socket, const std::function<bool()>& stopping)
{
    constexpr auto kStopCheck = std::chrono::milliseconds(50);
    std::unique_lock lock(mMutex);
    while (!mStopping && !stopping() && mHeld.size() >= mCap && !EvictLongestWaitingLocked(Clock::now()))
        mRoom.wait_for(lock, std::min<Clock::duration>(kStopCheck, mSettings.evictableAfter));
    if (mStopping || stopping()) {
        lock.unlock();
        ::close(socket);
        return;
    }
    const Id id = mNextId++;
    mHeld.emplace(id, Held{PendingConnection{socket, {}, Clock::now(), false, 0, {}, {}}});
    Arm(mEpoll, EPOLL_CTL_ADD, socket, id);
}

void ConnectionHub::Work()
{
    const ServingThreadScope serving(mOwner);
    while (true) {
        epoll_event event{};
        mIdleWorkers.fetch_add(1);
        const int ready = ::epoll_wait(mEpoll, &event, 1, -1);
        mIdleWorkers.fetch_sub(1);
        if (ready < 0 && errno != EINTR)
            return;
        if (ready <= 0)
            continue;
        if (event.data.u64 == kWakeTag)
            return;
        ServeConnection(event.data.u64);
    }
}

// Serves the connection as long as its next request is there, then puts it back in the set.
void ConnectionHub::ServeConnection(Id id)
{
    PendingConnection connection;
    if (!Take(id, connection))
        return;
    // No wait before this turn's first response: the connection came from the set.
    Clock::time_point waitEnd{};
    while (true) {
        if (ReceiveArrived(connection, mSettings) == Reception::Ended) {
            Forget(id);
            ::close(connection.socket);
            return;
        }
        switch (connection.scan.Arrival(connection.received, mSettings)) {
            case RequestArrival::Partial: {
                const Await next = AwaitNext(id, connection, waitEnd);
                if (next == Await::Arrived)
                    continue;
                if (next == Await::Over)
                    Park(id, std::move(connection));
                else
                    CloseEvicted(id, connection.socket);
                return;
            }
            case RequestArrival::HeadTooLarge:
                Forget(id);
                AnswerAndClose(connection.socket, kHeadTooLarge);
                return;
            case RequestArrival::Complete:
                break;
        }
        bool keep = false;
        try {
            keep = mServe(connection);
        } catch (...) {
            // The connection is dropped; the worker goes on serving others.
        }
        if (!keep) {
            // Counted off first: a client that sees the close may connect again at once.
            Forget(id);
            ::shutdown(connection.socket, SHUT_RDWR);
            ::close(connection.socket);
            return;
        }
        ++connection.served;
        connection.since = Clock::now();
        connection.requestStarted = !connection.received.empty();
        connection.scan = RequestScan();
        waitEnd = connection.since + NextRequestWait(mSettings);
    }
}

// Waits on a busy connection until more of its next request arrives, until end, until the hub
// stops or until a new connection evicts it. While no worker waits on the set, the wait gives way
// to it: it does not begin when a connection there is ready, and one waiter at a time watches the
// set, ending its wait once a connection there is ready.
ConnectionHub::Await ConnectionHub::AwaitNext(Id id, const PendingConnection& connection,
                                              Clock::time_point end)
{
    const auto left = end - Clock::now();
    const bool noneFree = mIdleWorkers.load() == 0;
    if (left <= Clock::duration::zero() || (noneFree && IsReadable(mEpoll)) || !BeginAwait(id, connection))
        return Await::Over;
    const bool watching = noneFree && !mSetWatched.exchange(true);
    // The set holds the wake-up descriptor: it is readable once the hub stops, too.
    pollfd watched[] = {{connection.socket, POLLIN, 0}, {watching ? mEpoll : mWake, POLLIN, 0}};
    const timespec timeout = TimespecOf(left);
    const int ready = ::ppoll(watched, 2, &timeout, nullptr);
    if (watching)
        mSetWatched.store(false);
    if (!EndAwait(id))
        return Await::Evicted;
    return ready > 0 && watched[1].revents == 0 ? Await::Arrived : Await::Over;
}

// Makes the busy connection evictable, as waiting since connection.since; false when stopping.
bool ConnectionHub::BeginAwait(Id id, const PendingConnection& connection)
{
    std::lock_guard lock(mMutex);
    if (mStopping)
        return false;
    Held& held = mHeld.find(id)->second;
    held.awaiting = true;
    held.connection.since = connection.since;
    held.connection.requestStarted = connection.requestStarted;
    return true;
}

// Ends the wait; false when the connection was evicted meanwhile.
bool ConnectionHub::EndAwait(Id id)
{
    std::lock_guard lock(mMutex);
    Held& held = mHeld.find(id)->second;
    held.awaiting = false;
    return !held.eviction.has_value();
}

// Closes a connection evicted while its worker waited, with the answer chosen at eviction.
void ConnectionHub::CloseEvicted(Id id, int socket)
{
    std::string_view answer;
    {
        std::lock_guard lock(mMutex);
        answer = *mHeld.find(id)->second.eviction;
    }
    Forget(id);
    AnswerAndClose(socket, answer);
}

// Marks a waiting connection busy and moves its state out; false when it is gone or stopping.
bool ConnectionHub::Take(Id id, PendingConnection& connection)
{
    std::lock_guard lock(mMutex);
    const auto held = mHeld.find(id);
    if (mStopping || held == mHeld.end() || held->second.busy)
        return false;
    held->second.busy = true;
    connection = std::move(held->second.connection);
    held->second.connection = PendingConnection{connection.socket, {}, connection.since, false, 0, {}, {}};
    return true;
}

// Puts a busy connection back to wait in the set.
void ConnectionHub::Park(Id id, PendingConnection connection)
{
    std::lock_guard lock(mMutex);
    const auto held = mHeld.find(id);
    held->second.connection = std::move(connection);
    held->second.busy = false;
    if (mStopping)
        CloseLocked(held, {});
    else
        Arm(mEpoll, EPOLL_CTL_MOD, held->second.connection.socket, id);
}

// Forgets a busy connection whose socket the caller closes.
void ConnectionHub::Forget(Id id)
{
    std::lock_guard lock(mMutex);
    const auto held = mHeld.find(id);
    ::epoll_ctl(mEpoll, EPOLL_CTL_DEL, held->second.connection.socket, nullptr);
    mHeld.erase(held);
    mRoom.notify_one();
}

void ConnectionHub::CloseLocked(std::unordered_map<Id, Held>::iterator held, std::string_view answer)
{
    const int socket = held->second.connection.socket;
    ::epoll_ctl(mEpoll, EPOLL_CTL_DEL, socket, nullptr);
    mHeld.erase(held);
    mRoom.notify_one();
    AnswerAndClose(socket, answer);
}

// Makes room for a new connection: closes the one that has waited longest for its next request,
// else the one whose request has taken longest to arrive, once it has waited longer than the
// settings' evictableAfter. A connection being answered is never chosen, nor one with bytes
// arrived that no worker has read yet (its request may be in): that is asked of the candidates in
// their order until one has none, so that a full hub is scanned without a system call for each.
bool ConnectionHub::EvictLongestWaitingLocked(Clock::time_point now)
{
    // The heap's top is the candidate to evict first.
    const auto evictedLater = [](HeldEntry left, HeldEntry right) {
        const PendingConnection& one = left->second.connection;
        const PendingConnection& other = right->second.connection;
        return one.requestStarted != other.requestStarted ? one.requestStarted : one.since > other.since;
    };
    mCandidates.clear();
    for (auto held = mHeld.begin(); held != mHeld.end(); ++held) {
        if (held->second.busy && !(held->second.awaiting && !held->second.eviction))
            continue;
        if (now - held->second.connection.since >= mSettings.evictableAfter)
            mCandidates.push_back(held);
    }
    std::make_heap(mCandidates.begin(), mCandidates.end(), evictedLater);
    auto longest = mHeld.end();
    while (longest == mHeld.end() && !mCandidates.empty()) {
        std::pop_heap(mCandidates.begin(), mCandidates.end(), evictedLater);
        if (!IsReadable(mCandidates.back()->second.connection.socket))
            longest = mCandidates.back();
        mCandidates.pop_back();
    }
    if (longest == mHeld.end())
        return false;
    const std::string_view answer = longest->second.connection.requestStarted ? kServiceUnavailable
                                                                              : std::string_view();
    if (!longest->second.busy) {
        CloseLocked(longest, answer);
        return true;
    }
    // Its worker waits on the socket: ending the reading wakes it to close the connection.
    longest->second.eviction = answer;
    ::shutdown(longest->second.connection.socket, SHUT_RD);
    return true;
}

// Closes the waiting connections whose time is up. Sleeps until the nearest deadline, and never
// longer than the shortest limit less the next-request wait: a connection that starts waiting
// in the set meanwhile has a deadline no earlier than that.
void ConnectionHub::KeepTime()
{
    const auto shortest = ShortestLimit(mSettings) - NextRequestWait(mSettings);
    std::unique_lock lock(mMutex);
    while (!mStopping) {
        const auto now = Clock::now();
        auto wake = now + shortest;
        for (auto held = mHeld.begin(); held != mHeld.end();) {
            const PendingConnection& connection = held->second.connection;
            const auto deadline = DeadlineOf(connection, mSettings);
            if (held->second.busy || now < deadline) {
                if (!held->second.busy)
                    wake = std::min(wake, deadline);
                ++held;
                continue;
            }
            const auto next = std::next(held);
            CloseLocked(held, connection.requestStarted ? kRequestTimeout : std::string_view());
            held = next;
        }
        mStopped.wait_until(lock, wake, [this] { return mStopping; });
    }
}

}  // namespace Velmara::Companion
