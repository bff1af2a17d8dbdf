// String replacement over a text with many matches: the cost grows with the text, not with the
// product of the text and the number of matches.
#include "basictools/stlutils/stlutils.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void BM_ReplaceAll(benchmark::State& state)
{
    const auto matches = static_cast<std::size_t>(state.range(0));
    std::string source;
    for (std::size_t i = 0; i < matches; ++i)
        source += "a${x}";
    for (auto _ : state) {
        std::string text = source;
        stlutils::replace_all(text, "${x}", "value");
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(matches));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReplaceAll)->RangeMultiplier(8)->Range(512, 262144)->Complexity(benchmark::oN);

}  // namespace
