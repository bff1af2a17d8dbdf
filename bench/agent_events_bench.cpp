// The time from a change to its "update" event on an open, subscribed event stream of the agent
// program on the simulated rack (the one unit, so that the events follow it): a change through the
// HTTP API, and one made on the unit's front panel. Counters: p50 and p99 of that time, in
// milliseconds; the goals are 30 ms for the API and one polling period (100 ms) plus 10 ms for the
// front panel. The reference: the same PUTs to a bare server that publishes each write as its event
// from the request's thread.
// The burst benchmark counts the event blocks a stream skips (a newer block was published before the
// stream took the one before it) while five clients change switches as fast as the budget lets them,
// with one stream open and with six (the most the agent takes).
#include "bench/BenchAgent.h"
#include "bench/NotifyOnWriteServer.h"
#include "server/src/testing/EventStreamClient.h"
#include "simulator/bus/SimBusClient.h"

#include <benchmark/benchmark.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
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

// An open event stream of the server on the port and a subscription of the endpoint. Each change
// (made by change(client of the API, n, start), which says when it was made and answers an error
// text or nothing) waits for its event before the next.
using Change = std::function<std::string(httplib::Client&, int, Clock::time_point&)>;
void MeasureChangesToEvents(benchmark::State& state, int port, const std::string& endpoint,
                            const Change& change)
{
    httplib::Client client("127.0.0.1", port);
    Velmara::Testing::EventStreamClient events(port);
    // A subscription lasts 60 s from its last renewal.
    Clock::time_point subscribed = Clock::now();
    const auto subscribe = [&] {
        subscribed = Clock::now();
        return static_cast<bool>(
            Send(client, "POST", "/api/v1/update", nlohmann::json({{"endpoints", {endpoint}}}).dump()));
    };
    if (!subscribe() || !events.WaitForMoreThan(0)) {
        state.SkipWithError("no subscription");
        return;
    }
    std::vector<double> latencies;
    for (auto _ : state) {
        for (int n = 0; n < state.range(0); ++n) {
            if (Clock::now() - subscribed > std::chrono::seconds(30))
                subscribe();
            const std::size_t seen = events.Count();
            Clock::time_point start;
            const std::string error = change(client, n, start);
            if (!error.empty() || !events.WaitForMoreThan(seen)) {
                const std::string text = "change " + std::to_string(n) + " (" + error +
                                         ") did not arrive; events: " + events.Changes();
                state.SkipWithError(text.c_str());
                return;
            }
            latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
    }
    state.counters["p50_ms"] = Percentile(latencies, 0.5);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
}

// The agent program on the rack alone, or nothing when it did not start.
std::unique_ptr<Velmara::Bench::BenchAgent> StartAgent(benchmark::State& state)
{
    auto agent = std::make_unique<Velmara::Bench::BenchAgent>(
        R"({"units": [{"model": "TSRack16", "serial": "TSRSIM0001"}]})");
    if (agent->Port() != 0)
        return agent;
    state.SkipWithError("the agent did not start");
    return nullptr;
}

// The dim switch toggled through the API, from the request the budget let through (a refused one
// waits one polling period).
std::string ToggleDim(httplib::Client& client, int n, Clock::time_point& start)
{
    const httplib::Result answer =
        Send(client, "PUT", "/api/v1/monitoring", nlohmann::json({{"dim", n % 2 == 0}}).dump(), &start);
    if (!answer)
        return "no answer";
    return answer->status == 200 ? std::string() : std::to_string(answer->status) + " " + answer->body;
}

void AgentChangeToEvent(benchmark::State& state)
{
    if (const auto agent = StartAgent(state)) {
        MeasureChangesToEvents(state, agent->Port(), "/monitoring/dim", ToggleDim);
        agent->Terminate();
    }
}

void NotifyOnWriteReferenceChangeToEvent(benchmark::State& state)
{
    const Velmara::Bench::NotifyOnWriteServer server;
    MeasureChangesToEvents(state, server.Port(), "/monitoring/dim", ToggleDim);
}

// The mono switch toggled on the unit's front panel, through the simulated units' bus.
void AgentPanelChangeToEvent(benchmark::State& state)
{
    const auto agent = StartAgent(state);
    if (!agent)
        return;
    std::shared_ptr<Velmara::Simulator::Bus::SimBusClient> bus;
    MeasureChangesToEvents(
        state, agent->Port(), "/monitoring/mono", [&](httplib::Client&, int n, Clock::time_point& start) {
            if (!bus)
                bus = Velmara::Simulator::Bus::SimBusClient::Connect(
                    {"/nonexistent/TessaroSimBus", "units.json"});
            Velmara::Simulator::Bus::PanelChange mono{"TSRSIM0001", {}};
            mono.event.state = 1;
            mono.event.index = 26;
            mono.event.value = n % 2 == 0 ? 1 : 0;
            start = Clock::now();
            return bus->MakePanelChange(mono) ? std::string() : std::string("the unit did not make it");
        });
    agent->Terminate();
}

// The switches of /monitoring that the burst's clients toggle, one client each.
constexpr const char* kBurstSwitches[] = {"dim", "mute", "bass_management", "lfe_10db", "lip_sync"};
constexpr int kChangesPerSwitch = 400;

// Toggles the switch the number of times, each change sent again while the budget refuses it; an
// error text, or nothing.
std::string ToggleSwitch(int port, const std::string& name, int changes)
{
    httplib::Client client("127.0.0.1", port);
    for (int n = 0; n < changes; ++n) {
        const httplib::Result answer =
            Send(client, "PUT", "/api/v1/monitoring", nlohmann::json({{name, n % 2 == 0}}).dump());
        if (!answer || answer->status != 200)
            return name + ": " + (answer ? std::to_string(answer->status) + " " + answer->body : "no answer");
    }
    return {};
}

// The number of ids above `after` and up to `last`.
std::int64_t IdsWithin(const std::vector<std::int64_t>& ids, std::int64_t after, std::int64_t last)
{
    return std::count_if(ids.begin(), ids.end(), [&](std::int64_t id) { return id > after && id <= last; });
}

// Streams open (the argument) on the agent, subscribed to the switches and to mono; every client
// toggles its switch, all at once, then mono changes to mark the end. Each stream's ids between the
// subscription's event and the last id every stream has reached: the ones it lacks are the blocks it
// skipped. Counters: skipped_pct (the streams' skipped blocks per block published, in percent) and
// blocks (those published in the burst).
void AgentBurstSkippedBlocks(benchmark::State& state)
{
    const auto agent = StartAgent(state);
    if (!agent)
        return;
    std::vector<std::unique_ptr<Velmara::Testing::EventStreamClient>> streams;
    for (int s = 0; s < state.range(0); ++s)
        streams.push_back(std::make_unique<Velmara::Testing::EventStreamClient>(agent->Port()));
    httplib::Client client("127.0.0.1", agent->Port());
    nlohmann::json endpoints = {"/monitoring/mono"};
    for (const char* name : kBurstSwitches)
        endpoints.push_back(std::string("/monitoring/") + name);
    const bool subscribed = static_cast<bool>(
        Send(client, "POST", "/api/v1/update", nlohmann::json({{"endpoints", endpoints}}).dump()));
    for (const auto& stream : streams)
        if (!subscribed || !stream->WaitForChange("/monitoring/mono", false)) {
            state.SkipWithError("no subscription");
            agent->Terminate();
            return;
        }
    const std::int64_t before = streams.front()->Ids().back();
    double skipped = 0;
    std::int64_t published = 0;
    for (auto _ : state) {
        std::vector<std::string> errors(std::size(kBurstSwitches));
        std::vector<std::thread> clients;
        for (std::size_t c = 0; c < std::size(kBurstSwitches); ++c)
            clients.emplace_back(
                [&, c] { errors[c] = ToggleSwitch(agent->Port(), kBurstSwitches[c], kChangesPerSwitch); });
        for (std::thread& thread : clients)
            thread.join();
        const httplib::Result mark = Send(client, "PUT", "/api/v1/monitoring", R"({"mono": true})");
        for (const std::string& error : errors)
            if (!error.empty())
                state.SkipWithError(error.c_str());
        std::int64_t last = std::numeric_limits<std::int64_t>::max();
        for (const auto& stream : streams) {
            if (!mark || !stream->WaitForChange("/monitoring/mono", true)) {
                state.SkipWithError("the end of the burst did not arrive");
                break;
            }
            last = std::min(last, stream->Ids().back());
        }
        published = last - before;
        for (const auto& stream : streams)
            skipped += static_cast<double>(published - IdsWithin(stream->Ids(), before, last));
    }
    state.counters["skipped_pct"] = 100.0 * skipped / static_cast<double>(published * state.range(0));
    state.counters["blocks"] = static_cast<double>(published);
    streams.clear();
    agent->Terminate();
}

BENCHMARK(AgentChangeToEvent)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(NotifyOnWriteReferenceChangeToEvent)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(AgentPanelChangeToEvent)->Arg(500)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(AgentBurstSkippedBlocks)
    ->ArgName("streams")
    ->Arg(1)
    ->Arg(6)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
