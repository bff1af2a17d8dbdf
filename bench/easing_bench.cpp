// Every easing curve over a sweep of progress values, with a count of heap allocations (which must
// stay 0). Goal: under 20 ns a call.

#include "jucevelmaralib/src/windows/Easing.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> gAllocations{0};

}  // namespace

// Out of line: inlined into a caller, gcc would pair the malloc and free inside with the caller's
// new and delete and warn of a mismatch.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    std::free(block);
}
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}

namespace {

using Velmara::JuceVelmaraLib::ApplyEasing;

void BM_ApplyEasing(benchmark::State& state)
{
    const auto type = static_cast<int>(state.range(0));
    const long before = gAllocations.load();
    float p = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ApplyEasing(type, p));
        p = p >= 1.0f ? 0.0f : p + 0.001f;
    }
    state.counters["allocations"] = static_cast<double>(gAllocations.load() - before);
}
BENCHMARK(BM_ApplyEasing)->DenseRange(0, 30);

}  // namespace
