#pragma once

#include <chrono>
#include <cstddef>

namespace Velmara::Companion {

// Event channels of one server.
constexpr std::size_t kMaxEventChannels = 5;

// Limits of one server. The defaults serve the local API; tests use short ones.
struct ServerSettings {
    // Worker threads that serve requests; every open event stream holds one of them.
    std::size_t workerThreads = 8;
    // Open connections, idle and event streams included; lower when the process's descriptor
    // limit leaves fewer (less a reserve for the rest of the process). A new connection beyond it
    // takes the place of a connection that has waited for its next request (or trickled its
    // request) for longer than evictableAfter, the longest waiting first; until one has, the
    // newcomer waits for room, and the listen backlog holds the ones behind it. A connection whose
    // request is being answered, or whose request has arrived unread, is never closed for a
    // newcomer.
    std::size_t maxConnections = 4096;
    std::chrono::milliseconds evictableAfter{100};
    // From the first byte of a request to the last byte of its body.
    std::chrono::milliseconds requestTimeout{10000};
    // How long a connection may wait for its next request.
    std::chrono::milliseconds idleTimeout{5000};
    // How long a worker keeps a connection after a response for its next request before the
    // connection waits among the idle ones; a client that answers at once is served without a
    // hand-over between workers. Shorter when another connection is ready and no worker is free
    // for it; at most half the shorter of the idle time-out and the request deadline.
    std::chrono::microseconds nextRequestWait{2000};
    // One write of a response.
    std::chrono::milliseconds writeTimeout{5000};
    // Request line and headers together; larger heads are answered 431.
    std::size_t maxHeadBytes = 16 * 1024;
    // Request bodies; larger ones are answered 413 before they are read.
    std::size_t maxBodyBytes = 1024 * 1024;

    // Open event streams of all channels together, kept below the workers so that ordinary
    // requests are always served.
    std::size_t MaxEventStreams() const { return workerThreads > 2 ? workerThreads - 2 : 0; }
};

}  // namespace Velmara::Companion
