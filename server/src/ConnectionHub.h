#pragma once

#include "server/src/PendingConnection.h"
#include "server/src/ServerSettings.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Velmara::Companion {

// The server's open connections and the threads that serve them. A connection waits for its
// next request in one epoll set, disarmed while a worker has it, so that idle and slow clients
// hold no worker. The workers wait on the set themselves: the one that a connection wakes reads
// what has arrived (RequestScan), serves the request once it has arrived, its body too (of a
// declared length or in chunks; a client that asks for it is told "100 Continue" first, from the
// set), and serves the next request when it arrives within a short wait
// after the response (ServerSettings::nextRequestWait); otherwise the connection goes back to
// waiting in the set. While no worker waits on the set, the wait gives way to it: it does not
// begin when another connection there is ready, and one waiter at a time watches the set and
// ends its wait once a connection there is ready. A timekeeper thread enforces the idle time-out
// and the request's deadline while the request arrives; admission enforces the cap.
class ConnectionHub {
public:
    // Serves the request that has arrived on the connection; true when the connection stays open.
    // Leaves in connection.received the bytes received beyond the request.
    using Serve = std::function<bool(PendingConnection& connection)>;

    // owner marks the hub's threads as the server's (ServingThreadScope).
    ConnectionHub(const ServerSettings& settings, const void* owner, Serve serve);
    ~ConnectionHub();
    ConnectionHub(const ConnectionHub&) = delete;
    ConnectionHub& operator=(const ConnectionHub&) = delete;

    // Starts the workers and the timekeeper.
    void Start();
    // Joins them, then closes every connection; connections admitted later are closed at once.
    // Never on one of the hub's threads.
    void Stop();

    // A connection just accepted (the listener thread). Waits for room while the hub is full, until
    // a connection goes or becomes evictable, or until stopping() (asked at least every 50 ms)
    // holds, when the connection is closed.
    void Admit(int socket, const std::function<bool()>& stopping);

private:
    struct Held {
        PendingConnection connection;  // its socket only, while busy
        bool busy = false;             // a worker has it
        // Busy, its worker waiting for the next request: the connection may be evicted, which
        // ends its reading and leaves the close, with this answer, to the worker.
        bool awaiting = false;
        std::optional<std::string_view> eviction{};
    };
    using Id = std::uint64_t;
    using HeldEntry = std::unordered_map<Id, Held>::iterator;
    enum class Await { Arrived, Over, Evicted };

    void Work();
    void KeepTime();
    void ServeConnection(Id id);
    bool Take(Id id, PendingConnection& connection);
    Await AwaitNext(Id id, const PendingConnection& connection, std::chrono::steady_clock::time_point end);
    bool BeginAwait(Id id, const PendingConnection& connection);
    bool EndAwait(Id id);
    void CloseEvicted(Id id, int socket);
    void Park(Id id, PendingConnection connection);
    void Forget(Id id);
    void CloseLocked(std::unordered_map<Id, Held>::iterator held, std::string_view answer);
    bool EvictLongestWaitingLocked(std::chrono::steady_clock::time_point now);

    const ServerSettings& mSettings;
    const std::size_t mCap;  // open connections at most
    const void* mOwner;
    Serve mServe;
    int mEpoll = -1;
    int mWake = -1;     // in the set, readable once the hub stops
    std::mutex mMutex;  // guards the fields below, and the set's entries of held connections
    std::condition_variable mStopped;
    std::condition_variable mRoom;  // a held connection went
    bool mStopping = true;
    std::unordered_map<Id, Held> mHeld;
    std::vector<HeldEntry> mCandidates;  // of an eviction, kept for its capacity
    Id mNextId = 1;
    std::atomic<int> mIdleWorkers{0};      // workers waiting on the set
    std::atomic<bool> mSetWatched{false};  // a worker waiting on its connection watches the set
    std::vector<std::thread> mWorkers;
    std::thread mTimekeeper;
};

}  // namespace Velmara::Companion
