/*
 * Builds a chain: a simulator serves as the driver API, an audio interface is opened on it, and
 * the controller device is made on that interface. The constructor sets it up in that order, and
 * the destructor closes the interface while the simulator still exists. The parameters are loaded
 * alongside and are not handed to the chain.
 */
#pragma once

// For the benchmarks of the 0xE504 state controller: a simulated unit opened as the program opens
// it, and the shipped parameters of its model.
#include "simulator/src/Simulator.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "velmarausblib/src/devices/LegacyModels.h"
#include "velmarausblib/src/driverapi/TUSBAudioInterface.h"

#include <memory>
#include <string>

namespace Velmara::Bench {

struct Tessaro4BenchUnit {
    explicit Tessaro4BenchUnit(
        std::shared_ptr<Simulator::SimClock> clock = std::make_shared<Simulator::SteadySimClock>())
        : simulator(std::make_shared<Simulator::Simulator>(std::move(clock)))
    {
        const std::string resources = TESSARO_RESOURCES_DIR;
        parameters.LoadBaseParametersFrom(resources + "/param_base.xml");
        parameters.LoadDeviceParameters(resources + "/devices/TSLoft/param.xml");
        Simulator::SimUnit unit;
        unit.model = "TSLoft";
        unit.serial = "bench";
        unit.sampleRates = {44100, 48000, 88200, 96000, 176400, 192000};
        simulator->AddUnit(unit);
        // Names the unit by the serial given above, so the two strings must stay the same.
        simulator->Plug("bench");
        simulator->EnumerateDevices();
        USB::OpenParameters open;
        // A plain pointer that keeps nothing alive: the simulator has to outlast the open
        // interface.
        open.driverApi = simulator.get();
        open.backendType = static_cast<std::int32_t>(USB::DeviceManagerType::DriverApi);
        audio = std::make_shared<USB::TUSBAudioInterface>(USB::InterfaceDescriptor(),
                                                          std::make_shared<USB::DeviceContext>());
        audio->Open(open);
        device = std::make_shared<TessaroLib::TS4Device>(audio);
    }
    ~Tessaro4BenchUnit() { audio->Close(); }
    // A copy would share audio, and both destructors would close it.
    Tessaro4BenchUnit(const Tessaro4BenchUnit&) = delete;
    Tessaro4BenchUnit& operator=(const Tessaro4BenchUnit&) = delete;

    USBParameterSet parameters;
    // Declared before audio and device, so it is released after them.
    std::shared_ptr<Simulator::Simulator> simulator;
    std::shared_ptr<USB::TUSBAudioInterface> audio;
    std::shared_ptr<TessaroLib::TS4Device> device;
};

}  // namespace Velmara::Bench
