// Building a component's owned children the way the UI builder does: each new child takes the
// geometry constants of the last added one, then is added. The reference takes them from a kept
// pointer, so it is linear by construction; the build's time per child must stay near it from
// 500 to 8,000 children.

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Velmara::JuceVelmaraLib::ConstantTable;
using Velmara::JuceVelmaraLib::DeclarativeUI::SmartComponent;

std::vector<std::unique_ptr<SmartComponent>> MakeChildren(std::size_t count)
{
    std::vector<std::unique_ptr<SmartComponent>> children;
    children.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        children.push_back(std::make_unique<SmartComponent>("child" + std::to_string(i)));
        children.back()->setBounds(static_cast<int>(i % 100) * 10, static_cast<int>(i / 100) * 10, 10, 10);
    }
    return children;
}

// Runs one build per iteration; the children are made and the parent deleted outside the timing.
template <typename Build>
void Run(benchmark::State& state, Build build)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto parent = std::make_unique<SmartComponent>("parent");
        parent->setSize(1000, 1000);
        auto children = MakeChildren(count);
        ConstantTable constants;
        state.ResumeTiming();
        build(*parent, children, constants);
        benchmark::DoNotOptimize(constants.Size());
        state.PauseTiming();
        parent.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(state.range(0));
    state.counters["per_child"] =
        benchmark::Counter(static_cast<double>(count),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_BuildChildren(benchmark::State& state)
{
    Run(state, [](SmartComponent& parent, auto& children, ConstantTable& constants) {
        for (auto& child : children) {
            parent.SetSiblingConstants(constants);
            parent.addChildComponent(*child);
            parent.AddOwnedChild(std::move(child));
        }
    });
}

void BM_BuildChildrenLinearReference(benchmark::State& state)
{
    Run(state, [](SmartComponent& parent, auto& children, ConstantTable& constants) {
        const SmartComponent* previous = nullptr;
        for (auto& child : children) {
            if (previous != nullptr)
                SmartComponent::SetSiblingConstantsFrom(constants, previous->getBounds());
            parent.addChildComponent(*child);
            previous = parent.AddOwnedChild(std::move(child));
        }
    });
}

BENCHMARK(BM_BuildChildren)->Arg(500)->Arg(2000)->Arg(8000)->Complexity()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildChildrenLinearReference)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Complexity()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
