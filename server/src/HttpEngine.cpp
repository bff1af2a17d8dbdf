#include "server/src/HttpEngine.h"

#include "server/src/ConnectionStream.h"
#include "server/src/ServingThread.h"

#include <sys/socket.h>

namespace Velmara::Companion {
namespace {

// The accept loop hands every connection to the hub at once, on its own thread.
class InlineTaskQueue final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

}  // namespace

HttpEngine::HttpEngine(const ServerSettings& settings)
    : mSettings(settings), mHub(mSettings, this, [this](PendingConnection connection) {
          mWorkers->enqueue(
              [this, ready = std::move(connection)]() mutable { ServeRequest(std::move(ready)); });
      })
{
    new_task_queue = [] { return new InlineTaskQueue(); };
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
    mWorkers = std::make_unique<httplib::ThreadPool>(std::max<std::size_t>(mSettings.workerThreads, 1));
    mHub.Start();
    struct StopServing {
        HttpEngine& engine;
        ~StopServing()
        {
            engine.mHub.Stop();
            engine.mWorkers->shutdown();
            engine.mWorkers.reset();
        }
    } stopServing{*this};
    return listen_after_bind();
}

bool HttpEngine::IsServingThread() const
{
    return ServingThreadScope::IsServing(this);
}

bool HttpEngine::process_and_close_socket(socket_t sock)
{
    mHub.Admit(sock);
    return true;
}

void HttpEngine::ServeRequest(PendingConnection connection)
{
    const ServingThreadScope serving(this);
    bool keep = false;
    try {
        if (!IsStopping()) {
            ConnectionStream stream(
                connection.socket, std::move(connection.received),
                connection.since + mSettings.requestTimeout,
                std::chrono::duration_cast<std::chrono::microseconds>(mSettings.writeTimeout),
                [this] { return IsStopping(); });
            if (connection.served == 0)
                stream.MarkFirstOfConnection();
            const ConnectionStream::Scope scope(stream);
            const bool last = connection.served + 1 >= keep_alive_max_count_;
            bool closed = false;
            const bool served = process_request(stream, last, closed, [](httplib::Request&) {});
            keep = served && !closed && !last && !stream.ClosesAfterResponse() && !IsStopping();
            connection.received = stream.TakeReceived();
        }
    } catch (...) {
        // The connection is dropped; the worker goes on serving others.
        keep = false;
    }
    if (!keep) {
        mHub.Close(connection.socket);
        return;
    }
    ++connection.served;
    connection.since = std::chrono::steady_clock::now();
    connection.requestStarted = !connection.received.empty();
    mHub.Return(std::move(connection));
}

}  // namespace Velmara::Companion
