#include "server/src/HttpEngine.h"

#include "server/src/ConnectionStream.h"
#include "server/src/ServerLimits.h"

#include <sys/socket.h>
#include <unistd.h>

namespace Velmara::Companion {
namespace {

std::chrono::microseconds Duration(time_t seconds, time_t microseconds)
{
    return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

}  // namespace

HttpEngine::HttpEngine()
{
    new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
    // A response goes out as head and body in two writes: without this the body waits for the
    // client's delayed acknowledgement.
    set_tcp_nodelay(true);
}

bool HttpEngine::process_and_close_socket(socket_t sock)
{
    bool served = false;
    try {
        ConnectionStream stream(sock, Duration(read_timeout_sec_, read_timeout_usec_),
                                Duration(write_timeout_sec_, write_timeout_usec_));
        const ConnectionStream::Scope scope(stream);
        const auto stopping = [this] { return IsStopping(); };
        const std::chrono::seconds keepAlive(keep_alive_timeout_sec_);
        for (size_t remaining = keep_alive_max_count_; remaining > 0; --remaining) {
            if (!stream.WaitForRequest(keepAlive, stopping))
                break;
            stream.BeginResponse();
            bool closed = false;
            served = process_request(stream, remaining == 1, closed, [](httplib::Request&) {});
            if (!served || closed)
                break;
        }
    } catch (...) {
        // The connection is dropped; the worker goes on serving others.
        served = false;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace Velmara::Companion
