#pragma once

// The user owning the other end of an accepted loopback TCP connection: what SO_PEERCRED gives on
// a local socket, looked up through the kernel's socket diagnostics (NETLINK_SOCK_DIAG, inet_diag)
// by the connection's addresses and ports.

#include <sys/types.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <variant>

namespace Velmara::Companion {

struct TcpEndpoint {
    std::string address;  // numeric IPv4 or IPv6
    int port = 0;
};

// Looks up the owners of connections through one socket diagnostics socket, opened at the first
// look-up and kept; one look-up at a time. A look-up that fails closes it, so that a late answer
// is never taken for the next query's (answers are matched to their query's number as well).
class SocketOwners {
public:
    SocketOwners() = default;
    ~SocketOwners();
    SocketOwners(const SocketOwners&) = delete;
    SocketOwners& operator=(const SocketOwners&) = delete;

    // The uid owning the socket whose own end is peer and whose other end is local (the client's
    // socket of a connection this process accepted on local); else why it could not be found.
    std::variant<uid_t, std::string> Find(const TcpEndpoint& peer, const TcpEndpoint& local);

private:
    std::variant<uid_t, std::string> Query(const TcpEndpoint& peer, const TcpEndpoint& local);
    void CloseSocket();

    std::mutex mMutex;  // guards the socket and the number
    int mFd = -1;
    std::uint32_t mSequence = 0;
};

}  // namespace Velmara::Companion
