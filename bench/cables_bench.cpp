// One 25 ms tick of a cable manager's simulation: 16 cables of 40 points, each running the 100
// steps a tick may owe after a pause, then handing its points to the drawing when they moved. Goal:
// under 2 ms per tick. A tick over settled cables repaints none ("repaints" counter 0).

#include "jucevelmaralib/src/widgets/Pads/Cable.h"

#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace Velmara::JuceVelmaraLib;

constexpr int kCables = 16;

struct Patch {
    Patch()
    {
        for (int i = 0; i < kCables; ++i) {
            cables.push_back(std::make_unique<Cable>("Cable", juce::Point<int>(20, 20 + 30 * i),
                                                     juce::Point<int>(600, 40 + 25 * i), physics));
            cables.back()->GetStyle().setVisible(true);
        }
    }
    // Steps every cable to `now` and answers how many handed new points to their drawing.
    int Tick(std::int64_t now)
    {
        int repaints = 0;
        for (const auto& cable : cables) {
            cable->Step(now);
            const auto before = cable->GetStyle().GetScreenPoints();
            cable->Refresh();
            repaints += cable->GetStyle().GetScreenPoints() != before ? 1 : 0;
        }
        return repaints;
    }

    CablePhysics physics;
    std::vector<std::unique_ptr<Cable>> cables;
};

void BM_TickOf16CablesAt100Steps(benchmark::State& state)
{
    Patch patch;
    std::int64_t now = 0;
    for (auto _ : state) {
        now += 1000;  // a long pause: the 100-step cap
        benchmark::DoNotOptimize(patch.Tick(now));
        state.PauseTiming();
        if (now % 20'000 == 0)  // keep the cables moving
            for (int i = 0; i < kCables; ++i)
                patch.cables[static_cast<std::size_t>(i)]->Reset({20, 20 + 30 * i}, {600, 40 + 25 * i});
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TickOf16CablesAt100Steps)->Unit(benchmark::kMillisecond);

void BM_TickOf16SettledCables(benchmark::State& state)
{
    Patch patch;
    std::int64_t now = 0;
    for (int i = 0; i < 600; ++i)
        patch.Tick(now += 1000);
    int repaints = 0;
    for (auto _ : state)
        repaints += patch.Tick(now += 25);
    state.counters["repaints"] = repaints;
}
BENCHMARK(BM_TickOf16SettledCables)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
