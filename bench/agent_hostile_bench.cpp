// The time an ordinary GET of the agent program (on the simulated units) takes while 2,000 idle
// connections, 300 request heads that never end, 6 held event streams, 8 chunked bodies that never
// end and 8 requests that never send the body they announce after "Expect: 100-continue" wear on
// it, against the same GET with no such load (once the agent has closed the load's connections), alternated
// in one loop. Counters: p50 and p99 of both, in milliseconds; the goal is 50 ms under the load.
#include "bench/BenchAgent.h"
#include "server/src/testing/HostileClients.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Velmara::Companion::Testing::HostileClients;
using Velmara::Companion::Testing::HostileLoad;
using Velmara::Companion::Testing::OpenDescriptors;
using Velmara::Companion::Testing::PollUntil;

constexpr auto kRelease = std::chrono::seconds(30);

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Milliseconds of one GET on a new connection; nothing when it failed.
std::optional<double> TimedGet(int port)
{
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(10, 0);
    const auto start = Clock::now();
    const auto response = client.Get("/api/v1/devices");
    if (!response || response->status != 200)
        return std::nullopt;
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_GetUnderHostileLoad(benchmark::State& state)
{
    const Velmara::Bench::BenchAgent agent;
    const int port = agent.Port();
    if (port == 0) {
        state.SkipWithError("the agent did not start");
        return;
    }
    const HostileLoad load;
    if (Velmara::Companion::Testing::RaiseOpenFileLimit() < load.idle + load.Others() + 200) {
        state.SkipWithError("too few descriptors for the load");
        return;
    }
    // After a first request: the agent opens some descriptors for good at its first.
    if (!TimedGet(port)) {
        state.SkipWithError("a GET failed");
        return;
    }
    const std::size_t before = OpenDescriptors(agent.Pid());
    std::vector<double> loaded;
    std::vector<double> quiet;
    for (auto _ : state) {
        std::optional<double> withLoad;
        {
            // The load is set up anew each time: the agent ends request heads after its timeout.
            state.PauseTiming();
            HostileClients hostile(port, load);
            state.ResumeTiming();
            withLoad = TimedGet(port);
        }
        // The quiet GET once the agent has closed the load's connections: it holds them all
        // below its cap, and their hang-ups would be the load still.
        state.PauseTiming();
        const bool released = PollUntil([&] { return OpenDescriptors(agent.Pid()) <= before; }, kRelease);
        state.ResumeTiming();
        if (!released) {
            state.SkipWithError("the agent kept the load's descriptors");
            return;
        }
        const std::optional<double> without = TimedGet(port);
        if (!withLoad || !without) {
            state.SkipWithError("a GET failed");
            return;
        }
        loaded.push_back(*withLoad);
        quiet.push_back(*without);
    }
    state.counters["loaded_p50_ms"] = Percentile(loaded, 0.5);
    state.counters["loaded_p99_ms"] = Percentile(loaded, 0.99);
    state.counters["quiet_p50_ms"] = Percentile(quiet, 0.5);
    state.counters["quiet_p99_ms"] = Percentile(quiet, 0.99);
}

BENCHMARK(BM_GetUnderHostileLoad)->Iterations(30)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
