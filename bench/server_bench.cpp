// Requests per second of a trivial plugged servant against a bare cpp-httplib handler, both on
// loopback with keep-alive clients. Prints the ratio at the end. Run by hand.
#include "server/api/IResponse.h"
#include "server/src/Server.h"
#include "server/src/testing/TestService.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

using Velmara::Companion::HttpMethod;
using Velmara::Companion::Testing::TestService;

double gServantRate = 0;
double gBareRate = 0;

void TrivialHandler(IService*, IRequest*, IResponse* response)
{
    response->SetContent("{}", "application/json", 0);
}

void RunRequests(benchmark::State& state, int port, double& rate)
{
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const auto response = client.Get("/api/v1/ping");
        if (!response || response->status != 200) {
            state.SkipWithError("request failed");
            break;
        }
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["requests_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    rate = static_cast<double>(state.iterations()) / elapsed.count();
}

void BM_PluggedServant(benchmark::State& state)
{
    Velmara::Companion::Server server(nullptr);
    server.Configure("http://127.0.0.1:0", nullptr);
    TestService service("bench", {{static_cast<int>(HttpMethod::Get), "/api/v1/ping", TrivialHandler}});
    server.Plug(&service);
    const int port = server.Start(-1, true);
    RunRequests(state, port, gServantRate);
    server.Stop();
}

void BM_BareHttplib(benchmark::State& state)
{
    httplib::Server server;
    server.set_tcp_nodelay(true);
    server.Get("/api/v1/ping", [](const httplib::Request&, httplib::Response& response) {
        response.set_content("{}", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread listener([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::yield();
    RunRequests(state, port, gBareRate);
    server.stop();
    listener.join();
}

BENCHMARK(BM_PluggedServant)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_BareHttplib)->UseRealTime()->MinTime(2.0);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gBareRate > 0)
        std::printf("plugged servant / bare cpp-httplib: %.2f\n", gServantRate / gBareRate);
    return 0;
}
