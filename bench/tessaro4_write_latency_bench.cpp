// The time from a parameter change to the register write the simulated 0xE504 unit records, with
// the controller's own job thread and no periodic reads (an isolated change). Each change comes
// 15 to 35 ms (random, so not in step with the job thread) after the last write ended. Counters: p50
// and p99 of that time, in milliseconds.
#include "bench/Tessaro4BenchUnit.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4StateController.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

namespace {

using namespace Velmara;
using Clock = std::chrono::steady_clock;

// The simulator stamps each request when it ends: this clock notes when.
class StampClock : public Simulator::SimClock {
public:
    std::chrono::milliseconds Now() override
    {
        const Clock::time_point now = Clock::now();
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mLast = now;
            ++mStamps;
        }
        mStamped.notify_all();
        return std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch());
    }

    int Stamps()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mStamps;
    }

    // When the request after the first `stamps` ones ended.
    Clock::time_point AwaitStamp(int stamps)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mStamped.wait(lock, [&] { return mStamps > stamps; });
        return mLast;
    }

private:
    std::mutex mMutex;
    std::condition_variable mStamped;
    int mStamps = 0;
    Clock::time_point mLast;
};

// Timers that never fire: no periodic reads compete with the changes.
class StillTimers : public Tessaro::IGuiTimers {
public:
    void SetCallback(std::function<void(int)>) override {}
    void Start(int, int) override {}
    void Stop(int) override {}
};

class DirectHost : public Tessaro::IStateControllerHost {
public:
    bool SetParameterInGuiThread(std::int32_t, const std::string&, bool, float) override { return true; }
    void SetParameterValue(float, std::int32_t, const std::string&, bool) override {}
    bool IsPresetImportRunning() const override { return false; }
    bool CallInGuiThread(const std::function<bool()>& call) override { return call(); }
};

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

void Tessaro4WriteLatency(benchmark::State& state)
{
    auto clock = std::make_shared<StampClock>();
    Bench::Tessaro4BenchUnit unit(clock);
    DirectHost host;
    Tessaro::TS4::Tessaro4Services services;
    services.pollTimers = std::make_shared<StillTimers>();
    services.holdTimers = std::make_shared<StillTimers>();
    Tessaro::TS4::Tessaro4StateController controller(host, unit.device, unit.parameters, std::move(services));
    const USBParameter& level = unit.parameters.GetParam(std::string("Mixer 1 Output Level"));
    const std::int32_t id = level.mId;

    std::mt19937 random(504);
    std::uniform_int_distribution<int> gapUs(15000, 35000);
    std::vector<double> latencies;
    for (auto _ : state) {
        for (int change = 0; change < state.range(0); ++change) {
            std::this_thread::sleep_for(std::chrono::microseconds(gapUs(random)));
            const float value = level.GetNormalisedValue(change % 2 ? -6.0f : -12.0f);
            const int stamps = clock->Stamps();
            const Clock::time_point start = Clock::now();
            unit.parameters.SetFloatValue(id, value, false);
            controller.HandleParamChange(id, value, "");
            const Clock::time_point written = clock->AwaitStamp(stamps);
            latencies.push_back(std::chrono::duration<double, std::milli>(written - start).count());
        }
    }
    state.counters["p50_ms"] = Percentile(latencies, 0.5);
    state.counters["p99_ms"] = Percentile(latencies, 0.99);
}

BENCHMARK(Tessaro4WriteLatency)->Arg(300)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
