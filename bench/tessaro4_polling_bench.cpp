// The periodic reads of the 0xE504 state controller on a simulated unit, measured from the requests
// the simulator recorded while the JUCE message loop ran the controller's timers for a while.
// Counters: the mean interval (ms) between two image reads and between two meter reads.
#include "bench/Tessaro4BenchUnit.h"
#include "tscc/src/Controller/core/JuceGuiTimers.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4StateController.h"

#include <juce_events/juce_events.h>

#include <benchmark/benchmark.h>

#include <numeric>

namespace {

using namespace Velmara;

// Takes the controller's parameter writes and stores them in the bench unit's set, so that the
// controller runs without the rest of a program.
class StoringHost : public Tessaro::IStateControllerHost {
public:
    explicit StoringHost(USBParameterSet& set) : mSet(set) {}
    bool SetParameterInGuiThread(std::int32_t id, const std::string& text, bool, float value) override
    {
        // The write is only queued here and happens when the message loop next runs, so true is
        // returned before the value is stored. The text is captured by copy, but this is a plain
        // pointer: the host has to outlive the queued messages.
        juce::MessageManager::callAsync([this, id, text, value] {
            if (mSet.GetParam(id).mValType == ValType::String)
                mSet.SetTextValue(id, text, false);
            else
                mSet.SetFloatValue(id, value, false);
        });
        return true;
    }
    // Stores at once, on the caller's thread, unlike SetParameterInGuiThread.
    void SetParameterValue(float value, std::int32_t id, const std::string&, bool) override
    {
        mSet.SetFloatValue(id, value, false);
    }
    bool IsPresetImportRunning() const override { return false; }
    bool CallInGuiThread(const std::function<bool()>& call) override { return call(); }

private:
    USBParameterSet& mSet;
};

// The mean is the span from the first to the last matching read, divided by the gaps between them:
// reads at 0, 90, 210 and 300 ms give 300 / 3 = 100. With fewer than two reads there is no gap,
// and 0 stands for "no interval", not for a very fast one.
double MeanInterval(const std::vector<Simulator::SimRequest>& requests, std::uint8_t entity)
{
    std::vector<std::int64_t> times;
    for (const Simulator::SimRequest& request : requests)
        if (request.operation == "AudioControlRequestGet" && request.Entity() == entity)
            times.push_back(request.timeMs);
    if (times.size() < 2)
        return 0.0;
    return static_cast<double>(times.back() - times.front()) / static_cast<double>(times.size() - 1);
}

void Tessaro4Polling(benchmark::State& state)
{
    // JUCE comes first so that it is destroyed last: the timers and the queued writes need its
    // message manager.
    juce::ScopedJuceInitialiser_GUI juce;
    Bench::Tessaro4BenchUnit unit;
    StoringHost host(unit.parameters);

    for (auto _ : state) {
        // Clearing comes before the controller is made, so the requests from setting up the unit
        // are left out while those the controller sends from its construction on are counted.
        unit.simulator->ClearRequests();
        Tessaro::TS4::Tessaro4Services services;
        services.pollTimers = std::make_shared<Tessaro::JuceGuiTimers>();
        services.holdTimers = std::make_shared<Tessaro::JuceGuiTimers>();
        Tessaro::TS4::Tessaro4StateController controller(host, unit.device, unit.parameters,
                                                         std::move(services));
        // Blocks for the given number of milliseconds while it dispatches messages; the
        // controller's timers and the host's queued writes get their turn here.
        juce::MessageManager::getInstance()->runDispatchLoopUntil(static_cast<int>(state.range(0)));
        const auto requests = unit.simulator->Requests();
        state.counters["image_ms"] = MeanInterval(requests, 76);
        state.counters["meter_ms"] = MeanInterval(requests, 75);
    }
}

// The wait fixes the duration at 3000 ms, so the reported time says nothing about speed and one
// iteration is enough; the result is in the counters. A read every 100 ms would leave about 30
// samples to average.
BENCHMARK(Tessaro4Polling)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
