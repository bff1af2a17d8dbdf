#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Velmara::Companion::Testing {

// How a listening socket lets other sockets bind its port: not at all, with SO_REUSEADDR (which
// still refuses a second listener), or with SO_REUSEPORT (every socket of the user that sets it
// too may listen on the port, and the kernel spreads the connections among them).
enum class PortSharing { None, ReuseAddress, ReusePort };

// A socket listening on a free loopback port, to make that port busy.
class ListeningSocket {
public:
    explicit ListeningSocket(PortSharing sharing = PortSharing::None)
    {
        mSocket = ::socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        if (sharing == PortSharing::ReuseAddress)
            ::setsockopt(mSocket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
        if (sharing == PortSharing::ReusePort)
            ::setsockopt(mSocket, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof(yes));
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        if (::bind(mSocket, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
            ::listen(mSocket, 1) == 0 &&
            ::getsockname(mSocket, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            mPort = ntohs(address.sin_port);
    }
    ~ListeningSocket() { ::close(mSocket); }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    int Port() const { return mPort; }

private:
    int mSocket = -1;
    int mPort = 0;
};

}  // namespace Velmara::Companion::Testing
