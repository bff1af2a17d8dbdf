#pragma once

#include "server/src/RequestHead.h"

#include <chrono>
#include <cstddef>
#include <string>

namespace Velmara::Companion {

// The two ends of a connection, looked up once for all its requests.
struct ConnectionAddresses {
    bool known = false;
    std::string remoteIp;
    int remotePort = 0;
    std::string localIp;
    int localPort = 0;
};

// An accepted connection between two requests, or with a request being received.
struct PendingConnection {
    int socket = -1;
    // Bytes received and not yet parsed: the start of the next request, possibly more.
    std::string received;
    // When the current wait began: the connection was accepted, its last response was written
    // or, once requestStarted, the first byte of the request arrived.
    std::chrono::steady_clock::time_point since;
    bool requestStarted = false;
    // Requests served on the connection so far.
    std::size_t served = 0;
    ConnectionAddresses addresses;
    // How far received makes up the current request.
    RequestScan scan;
};

}  // namespace Velmara::Companion
