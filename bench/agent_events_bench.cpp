// The time from a change made through the HTTP API to its "update" event on an open, subscribed
// event stream of the agent program on the simulated rack (the one unit, so that the events follow
// it). Each change (the dim switch, toggled) waits for its event before the next. Counters: p50 and
// p99 of that time, in milliseconds; the goal is under one polling period plus 10 ms.
#include "basictools/testing/RunningProgram.h"
#include "server/src/testing/EventStreamClient.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// Sends the request again after the wait its answer names while it says to retry (the budget);
// sent, when given, is when the last one was sent.
httplib::Result Send(httplib::Client& client, const std::string& method, const std::string& path,
                     const std::string& body, Clock::time_point* sent = nullptr)
{
    httplib::Request request;
    request.method = method;
    request.path = path;
    request.body = body;
    request.set_header("targeted-device", "TSRSIM0001");
    request.set_header("Content-Type", "application/json");
    return Velmara::Testing::SendRetrying(client, request, sent);
}

void AgentChangeToEvent(benchmark::State& state)
{
    Velmara::Testing::ProgramEnvironment user("init agent");
    user.Temp().WriteFile("share/simulator/units.json",
                          R"({"units": [{"model": "TSRack16", "serial": "TSRSIM0001"}]})");
    user.Temp().WriteFile("config/Velmara/TessaroCenter/httpapi/config.json", R"({"enabled": true, "port": 0})");
    Velmara::Testing::RunningProgram agent(TESSARO_AGENT_PROGRAM, {});
    if (!agent.ReadUntil("Agent Initialise done.")) {
        state.SkipWithError("the agent did not start");
        return;
    }
    std::ifstream config(user.Temp().Path() / "config/Velmara/TessaroCenter/httpapi/config.json");
    const int port = nlohmann::json::parse(config, nullptr, false).value("port", 0);
    httplib::Client client("127.0.0.1", port);
    Velmara::Testing::EventStreamClient events(port);
    // A subscription lasts 60 s from its last renewal.
    Clock::time_point subscribed = Clock::now();
    const auto subscribe = [&] {
        subscribed = Clock::now();
        return static_cast<bool>(Send(client, "POST", "/api/v1/update", R"({"endpoints": ["/monitoring/dim"]})"));
    };
    if (!subscribe() || !events.WaitForMoreThan(0)) {
        state.SkipWithError("no subscription");
        return;
    }
    std::vector<double> latencies;
    bool dim = false;
    for (auto _ : state) {
        for (int change = 0; change < state.range(0); ++change) {
            if (Clock::now() - subscribed > std::chrono::seconds(30))
                subscribe();
            dim = !dim;
            const std::size_t seen = events.Count();
            // From the request the budget let through: a refused one waits one polling period.
            Clock::time_point start;
            const httplib::Result answer = Send(client, "PUT", "/api/v1/monitoring",
                                                nlohmann::json({{"dim", dim}}).dump(), &start);
            if (!answer || answer->status != 200 || !events.WaitForMoreThan(seen)) {
                const std::string error = "change " + std::to_string(change) + " (" +
                                          (answer ? std::to_string(answer->status) + " " + answer->body : "no answer") +
                                          ") did not arrive; events: " + events.Changes();
                state.SkipWithError(error.c_str());
                return;
            }
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    state.counters["p50_ms"] = Percentile(latencies, 0.5);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
    agent.Terminate();
}

BENCHMARK(AgentChangeToEvent)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
