#pragma once

// The local clients that try to wear a loopback HTTP server down, all held open at once: idle
// connections that never send, slow senders whose request head never ends, event streams that
// stay subscribed, chunked bodies that never end and requests that wait for "100 Continue" and
// then send no body. They are closed when the object ends.

#include "server/src/testing/RawHttpClient.h"

#include <sys/resource.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace Velmara::Companion::Testing {

struct HostileLoad {
    std::size_t idle = 2000;
    std::size_t slowHeaders = 300;
    std::size_t eventStreams = 6;
    std::size_t trickledBodies = 8;
    std::size_t bodiesNeverSent = 8;

    // The connections besides the idle ones.
    std::size_t Others() const { return slowHeaders + eventStreams + trickledBodies + bodiesNeverSent; }
};

// Raises the process's open-file limit to its hard limit; the number of descriptors it may then
// hold.
inline std::size_t RaiseOpenFileLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    ::getrlimit(RLIMIT_NOFILE, &limit);
    return static_cast<std::size_t>(limit.rlim_cur);
}

// The descriptors the process holds open.
inline std::size_t OpenDescriptors(pid_t pid)
{
    std::error_code error;
    std::size_t count = 0;
    for (std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/fd", error), end;
         !error && it != end; it.increment(error))
        ++count;
    return count;
}

// Checks the condition every few milliseconds until it holds (true) or the time is up (false).
template <typename Condition>
bool PollUntil(Condition condition, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class HostileClients {
public:
    // Opens the event streams first (each answered before the next), then the slow senders, the
    // unfinished bodies and the idle connections. streamsAnswered counts the streams the server
    // accepted.
    HostileClients(int port, const HostileLoad& load)
    {
        const std::string host = "Host: 127.0.0.1:" + std::to_string(port) + "\r\n";
        for (std::size_t n = 0; n < load.eventStreams; ++n) {
            auto& stream = Open(port);
            if (stream.Send("GET /api/v1/events HTTP/1.1\r\n" + host + "Accept: text/event-stream\r\n\r\n")) {
                const auto head = stream.ReadHead();
                if (head && head->starts_with("HTTP/1.1 200"))
                    ++streamsAnswered;
            }
        }
        for (std::size_t n = 0; n < load.slowHeaders; ++n)
            Open(port).Send("GET /api/v1/devices HTTP/1.1\r\n" + host + "X-Slow: ");
        const std::string put = "PUT /api/v1/monitoring HTTP/1.1\r\n" + host +
                                "Content-Type: application/json\r\n";
        for (std::size_t n = 0; n < load.trickledBodies; ++n)
            Open(port).Send(put + "Transfer-Encoding: chunked\r\n\r\n8\r\n{\"mute\"");
        for (std::size_t n = 0; n < load.bodiesNeverSent; ++n)
            Open(port).Send(put + "Content-Length: 15\r\nExpect: 100-continue\r\n\r\n");
        for (std::size_t n = 0; n < load.idle; ++n)
            Open(port);
    }

    std::size_t streamsAnswered = 0;

private:
    RawHttpClient& Open(int port)
    {
        mClients.push_back(std::make_unique<RawHttpClient>(port, std::chrono::seconds(5)));
        return *mClients.back();
    }

    std::vector<std::unique_ptr<RawHttpClient>> mClients;
};

}  // namespace Velmara::Companion::Testing
