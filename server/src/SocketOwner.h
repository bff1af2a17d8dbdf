#pragma once

// The user owning the other end of an accepted loopback TCP connection: what SO_PEERCRED gives on
// a local socket, looked up through the kernel's socket diagnostics (NETLINK_SOCK_DIAG, inet_diag)
// by the connection's addresses and ports.

#include <sys/types.h>

#include <string>
#include <variant>

namespace Velmara::Companion {

struct TcpEndpoint {
    std::string address;  // numeric IPv4 or IPv6
    int port = 0;
};

// The uid owning the socket whose own end is peer and whose other end is local (the client's
// socket of a connection this process accepted on local); else why it could not be found.
std::variant<uid_t, std::string> FindSocketOwner(const TcpEndpoint& peer, const TcpEndpoint& local);

}  // namespace Velmara::Companion
