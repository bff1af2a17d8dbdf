// Requests per second of a GET of a small API resource ("/api/v1/version") against a bare cpp-httplib
// handler answering the same text, both on loopback in the same run, with 1 and 32 concurrent
// keep-alive connections. Each iteration runs one round on each server (swapping which goes first),
// so whatever else the machine does reaches both alike; the counter "api_to_bare" is the ratio of
// their rates. Run by hand.
#include "bench/LoopbackServers.h"
#include "httpapi/src/service/TessaroHttpApiV1.h"
#include "httpapi/src/service/testing/FakeDeviceDirectory.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

constexpr const char* kPath = "/api/v1/version";
constexpr int kRequestsPerConnection = 20;

// Our server with the API service over a directory without devices.
class ApiServer {
public:
    int Port() const { return mServer.Port(); }

private:
    Velmara::httpweld::Testing::FakeDeviceDirectory mDevices;
    Velmara::httpweld::TessaroHttpApiV1 mService{mDevices, {}};
    Velmara::Bench::PluggedServer mServer{mService};
};

// One round: each connection (its own thread and keep-alive client) sends its requests; the time of
// the whole round is added up.
class Round {
public:
    Round(int port, int connections) : mPort(port), mConnections(connections) {}

    bool Run()
    {
        std::atomic<bool> failed = false;
        const auto start = std::chrono::steady_clock::now();
        std::vector<std::thread> clients;
        for (int connection = 0; connection < mConnections; ++connection)
            clients.emplace_back([this, &failed] {
                httplib::Client client("127.0.0.1", mPort);
                client.set_keep_alive(true);
                for (int request = 0; request < kRequestsPerConnection; ++request) {
                    const auto response = client.Get(kPath);
                    if (!response || response->status != 200)
                        failed = true;
                }
            });
        for (std::thread& client : clients)
            client.join();
        mSpent += std::chrono::steady_clock::now() - start;
        mRequests += static_cast<std::int64_t>(mConnections) * kRequestsPerConnection;
        return !failed;
    }

    double RequestsPerSecond() const
    {
        return mSpent.count() > 0 ? static_cast<double>(mRequests) / mSpent.count() : 0;
    }

private:
    const int mPort;
    const int mConnections;
    std::chrono::duration<double> mSpent{0};
    std::int64_t mRequests = 0;
};

void BM_ApiResourceAgainstBareHttplib(benchmark::State& state)
{
    ApiServer apiServer;
    Velmara::Bench::BareHttplibServer bareServer{kPath, R"({"version":"1.0.0"})"};
    const int connections = static_cast<int>(state.range(0));
    Round api(apiServer.Port(), connections);
    Round bare(bareServer.Port(), connections);
    bool apiFirst = true;
    for (auto _ : state) {
        Round& first = apiFirst ? api : bare;
        Round& second = apiFirst ? bare : api;
        if (!first.Run() || !second.Run()) {
            state.SkipWithError("request failed");
            break;
        }
        apiFirst = !apiFirst;
    }
    state.counters["api_requests_per_second"] = api.RequestsPerSecond();
    state.counters["bare_requests_per_second"] = bare.RequestsPerSecond();
    state.counters["api_to_bare"] =
        bare.RequestsPerSecond() > 0 ? api.RequestsPerSecond() / bare.RequestsPerSecond() : 0;
}

BENCHMARK(BM_ApiResourceAgainstBareHttplib)->Arg(1)->Arg(32)->UseRealTime()->MinTime(2.0);

}  // namespace
