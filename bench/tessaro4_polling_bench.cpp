// The periodic reads of the 0xE504 state controller on a simulated unit, measured from the requests
// the simulator recorded while the JUCE message loop ran the controller's timers for a while.
// Counters: the mean interval (ms) between two image reads and between two meter reads.
#include "simulator/src/Simulator.h"
#include "tscc/src/Controller/core/JuceGuiTimers.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/StateControllers/Tessaro4/Tessaro4StateController.h"
#include "velmarausblib/src/devices/LegacyModels.h"
#include "velmarausblib/src/driverapi/TUSBAudioInterface.h"

#include <juce_events/juce_events.h>

#include <benchmark/benchmark.h>

#include <numeric>

namespace {

using namespace Velmara;

class StoringHost : public Tessaro::IStateControllerHost {
public:
    explicit StoringHost(USBParameterSet& set) : mSet(set) {}
    bool SetParameterInGuiThread(std::int32_t id, const std::string& text, bool, float value) override
    {
        juce::MessageManager::callAsync([this, id, text, value] {
            if (mSet.GetParam(id).mValType == ValType::String)
                mSet.SetTextValue(id, text, false);
            else
                mSet.SetFloatValue(id, value, false);
        });
        return true;
    }
    void SetParameterValue(float value, std::int32_t id, const std::string&, bool) override
    {
        mSet.SetFloatValue(id, value, false);
    }
    bool IsPresetImportRunning() const override { return false; }
    bool CallInGuiThread(const std::function<bool()>& call) override { return call(); }

private:
    USBParameterSet& mSet;
};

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
    juce::ScopedJuceInitialiser_GUI juce;
    const std::string resources = TESSARO_RESOURCES_DIR;
    USBParameterSet set;
    set.LoadBaseParametersFrom(resources + "/param_base.xml");
    set.LoadDeviceParameters(resources + "/devices/TSLoft/param.xml");
    StoringHost host(set);

    auto simulator = std::make_shared<Simulator::Simulator>();
    Simulator::SimUnit unit;
    unit.model = "TSLoft";
    unit.serial = "bench";
    unit.sampleRates = {44100, 48000, 88200, 96000, 176400, 192000};
    simulator->AddUnit(unit);
    simulator->Plug("bench");
    simulator->EnumerateDevices();
    auto context = std::make_shared<USB::DeviceContext>();
    USB::OpenParameters parameters;
    parameters.driverApi = simulator.get();
    parameters.backendType = static_cast<std::int32_t>(USB::DeviceManagerType::DriverApi);
    auto audio = std::make_shared<USB::TUSBAudioInterface>(USB::InterfaceDescriptor(), context);
    audio->Open(parameters);
    auto device = std::make_shared<TessaroLib::TS4Device>(audio);

    for (auto _ : state) {
        simulator->ClearRequests();
        Tessaro::TS4::Tessaro4Services services;
        services.pollTimers = std::make_shared<Tessaro::JuceGuiTimers>();
        services.holdTimers = std::make_shared<Tessaro::JuceGuiTimers>();
        Tessaro::TS4::Tessaro4StateController controller(host, device, set, std::move(services));
        juce::MessageManager::getInstance()->runDispatchLoopUntil(static_cast<int>(state.range(0)));
        const auto requests = simulator->Requests();
        state.counters["image_ms"] = MeanInterval(requests, 76);
        state.counters["meter_ms"] = MeanInterval(requests, 75);
    }
    audio->Close();
}

BENCHMARK(Tessaro4Polling)->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
