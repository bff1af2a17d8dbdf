#include "server/src/HttpEngine.h"

#include "server/src/ConnectionStream.h"
#include "server/src/ServingThread.h"

#include <sys/socket.h>

namespace Velmara::Companion {
namespace {

// The accept loop hands every connection to the hub on its own thread (which waits while the hub is
// full: the listen backlog holds the connections behind it).
class InlineTaskQueue final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

// One listener per port. The library's default sets SO_REUSEPORT, with which every socket of the
// same user that sets it too listens on the port beside ours and the kernel spreads the
// connections among them. SO_REUSEADDR lets a restart bind over its earlier run's closed
// connections, and still refuses a port that something listens on.
void ListenAlone(socket_t socket)
{
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
}

}  // namespace

HttpEngine::HttpEngine(const ServerSettings& settings)
    : mSettings(settings),
      mHub(mSettings, this, [this](PendingConnection& connection) { return ServeRequest(connection); })
{
    new_task_queue = [] { return new InlineTaskQueue(); };
    set_socket_options(ListenAlone);
    // A response goes out as head and body in two writes: without this the body waits for the
    // client's delayed acknowledgement.
    set_tcp_nodelay(true);
    const auto idleSeconds = std::chrono::ceil<std::chrono::seconds>(settings.idleTimeout).count();
    set_keep_alive_timeout(std::max<time_t>(idleSeconds, 1));
}

HttpEngine::~HttpEngine() = default;

bool HttpEngine::Serve()
{
    const ServingThreadScope serving(this);
    // The library listens with a backlog of 5: a burst of connections would wait for the
    // client's SYN retry (a second or more) although the hub takes them at once.
    ::listen(svr_sock_, SOMAXCONN);
    mHub.Start();
    struct StopServing {
        ConnectionHub& hub;
        ~StopServing() { hub.Stop(); }
    } stopServing{mHub};
    return listen_after_bind();
}

bool HttpEngine::IsServingThread() const
{
    return ServingThreadScope::IsServing(this);
}

bool HttpEngine::process_and_close_socket(socket_t sock)
{
    mHub.Admit(sock, [this] { return IsStopping(); });
    return true;
}

bool HttpEngine::ServeRequest(PendingConnection& connection)
{
    if (IsStopping())
        return false;
    ConnectionStream stream(connection,
                            std::chrono::duration_cast<std::chrono::microseconds>(mSettings.writeTimeout));
    if (connection.served == 0)
        stream.MarkFirstOfConnection();
    const ConnectionStream::Scope scope(stream);
    const bool last = connection.served + 1 >= keep_alive_max_count_;
    bool closed = false;
    const bool processed = process_request(stream, last, closed, [](httplib::Request&) {});
    // Also after a failure: the library may have answered it.
    const bool served = stream.Flush() && processed;
    if (IsStopping())
        stream.FinishChunks();
    stream.TakeReceived();
    return served && !closed && !last && !stream.ClosesAfterResponse() && !IsStopping();
}

}  // namespace Velmara::Companion
