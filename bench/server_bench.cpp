// Requests per second of a trivial plugged servant against a bare cpp-httplib handler, both on
// loopback with keep-alive clients. Both servers run at once and one loop alternates single requests
// between them (swapping which goes first), so that whatever else the machine does reaches both alike;
// the counter "servant_to_bare" is the ratio of their rates. The second benchmark prices the check
// that a connection comes from the server's own user against a request that pays it. The third
// counts the event blocks that open streams skip under bursts of publishes. Run by hand.
#include "bench/LoopbackServers.h"
#include "server/api/IResponse.h"
#include "server/src/SocketOwner.h"
#include "server/src/testing/EventStreamClient.h"
#include "server/src/testing/RawHttpClient.h"
#include "server/src/testing/TestService.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace {

using Velmara::Companion::HttpMethod;
using Velmara::Companion::Testing::TestService;

constexpr const char* PingPath = "/api/v1/ping";

void TrivialHandler(IService*, IRequest*, IResponse* response)
{
    response->SetContent("{}", "application/json", 0);
}

class PluggedServantServer {
public:
    int Port() const { return mServer.Port(); }
    Velmara::Companion::Server& Server() { return mServer.Server(); }

private:
    TestService mService{"bench", {{static_cast<int>(HttpMethod::Get), PingPath, TrivialHandler}}};
    Velmara::Bench::PluggedServer mServer{mService};
};

// A keep-alive client that adds up the time its requests take.
class TimedClient {
public:
    explicit TimedClient(int port) : mClient("127.0.0.1", port) { mClient.set_keep_alive(true); }

    bool Request()
    {
        const auto start = std::chrono::steady_clock::now();
        const auto response = mClient.Get(PingPath);
        mSpent += std::chrono::steady_clock::now() - start;
        ++mRequests;
        return response && response->status == 200;
    }

    double RequestsPerSecond() const
    {
        return mSpent.count() > 0 ? static_cast<double>(mRequests) / mSpent.count() : 0;
    }

private:
    httplib::Client mClient;
    std::chrono::duration<double> mSpent{0};
    std::int64_t mRequests = 0;
};

void BM_PluggedServantAgainstBareHttplib(benchmark::State& state)
{
    PluggedServantServer servantServer;
    Velmara::Bench::BareHttplibServer bareServer{PingPath, "{}"};
    TimedClient servant(servantServer.Port());
    TimedClient bare(bareServer.Port());
    bool servantFirst = true;
    for (auto _ : state) {
        TimedClient& first = servantFirst ? servant : bare;
        TimedClient& second = servantFirst ? bare : servant;
        if (!first.Request() || !second.Request()) {
            state.SkipWithError("request failed");
            break;
        }
        servantFirst = !servantFirst;
    }
    const double servantRate = servant.RequestsPerSecond();
    const double bareRate = bare.RequestsPerSecond();
    state.counters["servant_requests_per_second"] = servantRate;
    state.counters["bare_requests_per_second"] = bareRate;
    state.counters["servant_to_bare"] = bareRate > 0 ? servantRate / bareRate : 0;
}

BENCHMARK(BM_PluggedServantAgainstBareHttplib)->UseRealTime()->MinTime(2.0);

Velmara::Companion::TcpEndpoint EndpointOf(int socket, bool own)
{
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    (own ? ::getsockname : ::getpeername)(socket, reinterpret_cast<sockaddr*>(&address), &length);
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address.sin_addr, text, sizeof(text));
    return {text, ntohs(address.sin_port)};
}

// The server checks a connection's user once, at its first request: a request on a new connection
// is the dearest case. One loop alternates such a request (which pays the check) with the check's
// own look-up (SocketOwners, as the server keeps one) of another fresh connection to the server; the counter
// "peer_check_share" is the look-up's time over the request's, the share of a request the check
// takes. With keep-alive clients the share shrinks by the number of requests per connection.
void BM_PeerCheckShareOfARequestOnANewConnection(benchmark::State& state)
{
    PluggedServantServer server;
    Velmara::Companion::SocketOwners owners;
    std::chrono::duration<double> requests{0};
    std::chrono::duration<double> checks{0};
    std::int64_t count = 0;
    for (auto _ : state) {
        httplib::Client client("127.0.0.1", server.Port());
        auto start = std::chrono::steady_clock::now();
        const auto response = client.Get(PingPath);
        requests += std::chrono::steady_clock::now() - start;
        Velmara::Companion::Testing::RawHttpClient connection(server.Port());
        const int socket = connection.Socket();
        start = std::chrono::steady_clock::now();
        const auto owner = owners.Find(EndpointOf(socket, true), EndpointOf(socket, false));
        checks += std::chrono::steady_clock::now() - start;
        if (!response || response->status != 200 || !std::holds_alternative<uid_t>(owner)) {
            state.SkipWithError("request or look-up failed");
            break;
        }
        ++count;
    }
    if (count == 0)
        return;
    state.counters["request_us"] = requests.count() * 1e6 / static_cast<double>(count);
    state.counters["peer_check_us"] = checks.count() * 1e6 / static_cast<double>(count);
    state.counters["peer_check_share"] = checks.count() / requests.count();
}

BENCHMARK(BM_PeerCheckShareOfARequestOnANewConnection)->UseRealTime()->MinTime(2.0);

// Waits, without sleeping, until the time has passed.
void SpinFor(std::chrono::microseconds time)
{
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
    }
}

// Streams open on the event channel (the first argument), then bursts of five events the way the
// agent's event thread publishes a burst of parameter changes: one event per change, the second
// argument's microseconds apart (the tick's reads of the unit), then a pause that lets every stream
// catch up. A stream writes only the newest block when it takes one: the blocks it lacks at the end
// are the ones it skipped. Counter: skipped_pct, the streams' skipped blocks per block published.
void BM_BurstSkippedBlocks(benchmark::State& state)
{
    constexpr int kBursts = 2000;
    constexpr int kPerBurst = 5;
    constexpr const char* kEvents = "/api/v1/events";
    PluggedServantServer server;
    Velmara::Companion::Server& events = server.Server();
    events.PublishComment(kEvents, "update", "ready");
    std::vector<std::unique_ptr<Velmara::Testing::EventStreamClient>> streams;
    for (int s = 0; s < state.range(0); ++s)
        streams.push_back(std::make_unique<Velmara::Testing::EventStreamClient>(server.Port()));
    std::int64_t published = 0;
    double skipped = 0;
    for (auto _ : state) {
        for (int burst = 0; burst < kBursts; ++burst) {
            for (int n = 0; n < kPerBurst; ++n) {
                events.PublishEvent(kEvents, "update", "[]");
                SpinFor(std::chrono::microseconds(state.range(1)));
            }
            SpinFor(std::chrono::microseconds(500));
        }
        published += kBursts * kPerBurst;
        for (const auto& stream : streams) {
            if (!stream->WaitForId(published - 1)) {
                state.SkipWithError("the last event did not arrive");
                return;
            }
            skipped += static_cast<double>(published) - static_cast<double>(stream->Ids().size());
        }
    }
    state.counters["skipped_pct"] = 100.0 * skipped / static_cast<double>(published * state.range(0));
}

BENCHMARK(BM_BurstSkippedBlocks)
    ->ArgNames({"streams", "gap_us"})
    ->Args({1, 50})
    ->Args({6, 50})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
