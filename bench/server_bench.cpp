// Requests per second of a trivial plugged servant against a bare cpp-httplib handler, both on
// loopback with keep-alive clients. Both servers run at once and one loop alternates single requests
// between them (swapping which goes first), so that whatever else the machine does reaches both alike;
// the counter "servant_to_bare" is the ratio of their rates. Run by hand.
#include "bench/LoopbackServers.h"
#include "server/api/IResponse.h"
#include "server/src/testing/TestService.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <thread>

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

}  // namespace
