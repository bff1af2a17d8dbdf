#pragma once

#include <httplib.h>

namespace Velmara::Companion {

// The HTTP library's server with a fixed worker pool and a connection loop of our own: idle
// keep-alive connections end as soon as the server stops, and handlers can set the reason
// phrase of the status line.
class HttpEngine final : public httplib::Server {
public:
    HttpEngine();

    bool IsStopping() const { return svr_sock_ == INVALID_SOCKET; }

private:
    bool process_and_close_socket(socket_t sock) override;
};

}  // namespace Velmara::Companion
