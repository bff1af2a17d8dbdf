// A parameter write of a 0xE504 unit (TSDevice::SetParam, an audio-class MEM request) until the unit
// has recorded it, through the two driver back ends in one run: "sim" (the simulator in this
// process) and "libusb" (the real libusb, usbfs as umockdev emulates it, the same simulator behind
// the emulated unit). The write returns once the unit answered, after it recorded the request.
// Counters: p50 and p99 of one write, in microseconds. Run under scripts/with-umockdev.sh.
#include "simulator/src/SimBackend.h"
#include "simulator/src/Simulator.h"
#include "usbemulation/EmulatedBus.h"
#include "velmarausblib/src/devices/ProductIds.h"
#include "velmarausblib/src/devices/TSDevice.h"
#include "velmarausblib/src/devices/TSManager.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"
#include "velmarausblib/src/driverapi/LibusbDriverApi.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace Velmara;
using Clock = std::chrono::steady_clock;
namespace ProductId = TessaroLib::ProductId;

double Percentile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

// The emulated bus must exist before any libusb context of the process.
UsbEmulation::EmulatedBus& Bus()
{
    static UsbEmulation::EmulatedBus bus;
    return bus;
}

void Writes(benchmark::State& state, const char* backend, Simulator::Simulator& sim)
{
    setenv(USB::DriverBackends::EnvironmentVariable, backend, 1);
    TessaroLib::TSManager manager({ProductId::TS4}, L"");
    const auto identifiers = manager.GetConnectedIdentifiers();
    if (identifiers.size() != 1) {
        state.SkipWithError("the unit is not listed");
        return;
    }
    const std::shared_ptr<TessaroLib::TSDevice> device = manager.GetDevice(*identifiers.begin());
    std::vector<double> micros;
    std::uint16_t value = 0;
    for (auto _ : state) {
        value ^= 1;
        const Clock::time_point start = Clock::now();
        if (!device->SetParam(5, 2, &value, 0)) {
            state.SkipWithError("a write failed");
            break;
        }
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    sim.ClearRequests();
    if (!micros.empty()) {
        state.counters["p50_us"] = Percentile(micros, 0.50);
        state.counters["p99_us"] = Percentile(micros, 0.99);
    }
}

void BM_WriteThroughSimBackend(benchmark::State& state)
{
    static const auto sim = [] {
        auto simulator = std::make_shared<Simulator::Simulator>();
        simulator->AddUnit(UsbEmulation::MakeUnit("TSLoft", "benchsim"));
        simulator->Plug("benchsim");
        Simulator::RegisterSimulatorBackend(simulator);
        return simulator;
    }();
    Writes(state, "sim", *sim);
}

void BM_WriteThroughLibusbOnAnEmulatedUnit(benchmark::State& state)
{
    static const bool plugged = [] {
        Bus().AddUnit(UsbEmulation::MakeUnit("TSLoft", "benchusb"));
        USB::RegisterLibusbDriverBackend();
        return Bus().Plug("benchusb");
    }();
    if (!plugged || !UsbEmulation::EmulatedBus::IsActive()) {
        state.SkipWithError("run under scripts/with-umockdev.sh");
        return;
    }
    Writes(state, "libusb", Bus().Sim());
}

}  // namespace

BENCHMARK(BM_WriteThroughSimBackend)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriteThroughLibusbOnAnEmulatedUnit)->Iterations(2000)->Unit(benchmark::kMicrosecond);
