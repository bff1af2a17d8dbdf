// Value mappings: the block form over a meter-sized buffer, and a range's conversions.
#include "basictools/math/mapping/MappedRange.h"
#include "basictools/math/mapping/MappingFactory.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using namespace Velmara::MappingTools;

void BM_ToValueBlock(benchmark::State& state, const std::string& tag)
{
    const MappingHolder mapping = CreatePotardMapping(tag);
    std::vector<float> input(512);
    for (std::size_t i = 0; i < input.size(); ++i)
        input[i] = static_cast<float>(i) / static_cast<float>(input.size());
    std::vector<float> block(input.size());
    for (auto _ : state) {
        // ToValueBlock writes its results over its input, so the block is refilled before each
        // call; without the copy, a pass would map the previous pass's output. The copy of 512
        // floats is part of the measured time.
        block = input;
        mapping.Get()->ToValueBlock(block.data(), static_cast<std::uint32_t>(block.size()));
        benchmark::DoNotOptimize(block.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(block.size()));
}
BENCHMARK_CAPTURE(BM_ToValueBlock, Exp, std::string("Exp(3)"));
BENCHMARK_CAPTURE(BM_ToValueBlock, X, std::string("X(2.5)"));
BENCHMARK_CAPTURE(BM_ToValueBlock, MixerTime, std::string("MixerTime"));

void BM_RangeRoundTrip(benchmark::State& state)
{
    MappedRange range;
    range.mMin = -60.0f;
    range.mMax = 6.0f;
    range.SetMapping(CreatePotardMapping("PotA"));
    float x = 0.0f;
    for (auto _ : state) {
        // Each result feeds the next input, so one round trip cannot start before the last has
        // ended. The 0.001 step moves x through the range, and x goes back to 0 once it reaches 1.
        x = range.ToNormalised(range.ToValue(x + 0.001f));
        if (x >= 1.0f)
            x = 0.0f;
        benchmark::DoNotOptimize(x);
    }
}
BENCHMARK(BM_RangeRoundTrip);

}  // namespace
