#pragma once

#include "server/src/ConnectionHub.h"
#include "server/src/ServerSettings.h"

#include <httplib.h>

namespace Velmara::Companion {

// The HTTP library's server, used for its accept loop and its request parser. Accepted
// connections go to the ConnectionHub, whose workers serve their requests. Handlers can set
// the reason phrase of the status line and make the connection close after the response
// (ConnectionStream::Current).
class HttpEngine final : public httplib::Server {
public:
    explicit HttpEngine(const ServerSettings& settings);
    ~HttpEngine() override;
    HttpEngine(const HttpEngine&) = delete;
    HttpEngine& operator=(const HttpEngine&) = delete;

    // Runs the accept loop on the calling thread until stop(), then joins the hub's threads and
    // closes its connections.
    bool Serve();
    bool IsStopping() const { return svr_sock_ == INVALID_SOCKET; }
    // Running and not told to stop: the library's running flag stays set until its accept loop
    // has noticed the stop.
    bool IsAccepting() const { return is_running() && !IsStopping(); }
    // True on the listener, the hub and the workers while they serve.
    bool IsServingThread() const;
    const ServerSettings& Settings() const { return mSettings; }

private:
    bool process_and_close_socket(socket_t sock) override;
    bool ServeRequest(PendingConnection& connection);

    const ServerSettings mSettings;
    ConnectionHub mHub;
};

}  // namespace Velmara::Companion
