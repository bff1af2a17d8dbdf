#pragma once

// Test support: simulated units behind an opened driver-API audio interface.

#include "basictools/stlutils/UnicodeText.h"
#include "simulator/src/Simulator.h"
#include "velmarausblib/src/driverapi/TUSBAudioInterface.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::TessaroLib::Testing {

// Hosts and plugs a unit of the simulator; its devices join the driver's listing.
inline void AddSimulatedUnit(Simulator::Simulator& sim, const Simulator::SimUnit& unit)
{
    ASSERT_TRUE(sim.AddUnit(unit));
    sim.Plug(unit.serial);
    sim.EnumerateDevices();
}

// A unit of the model at the rate, with the six usual rates.
inline Simulator::SimUnit SimulatedUnit(const std::string& model, const std::string& serial,
                                        std::uint32_t rate = 48000)
{
    Simulator::SimUnit unit;
    unit.model = model;
    unit.serial = serial;
    unit.sampleRates = {44100, 48000, 88200, 96000, 176400, 192000};
    unit.sampleRate = rate;
    return unit;
}

// An opened audio interface of the simulator's device at the listing index; the request log is
// cleared.
inline std::shared_ptr<USB::TUSBAudioInterface> OpenSimulatedInterface(Simulator::Simulator& sim,
                                                                       std::uint32_t index)
{
    auto context = std::make_shared<USB::DeviceContext>();
    USB::OpenParameters parameters;
    parameters.driverApi = &sim;
    parameters.deviceIndex = index;
    parameters.backendType = static_cast<std::int32_t>(USB::DeviceManagerType::DriverApi);
    auto audio = std::make_shared<USB::TUSBAudioInterface>(USB::InterfaceDescriptor(), context);
    EXPECT_EQ(audio->Open(parameters), USB::DeviceStatus::Success);
    std::u16string instanceId;
    sim.GetDeviceInstanceIdString(audio->Driver()->Handle(), instanceId);
    context->identifier =
        USB::UniqueDeviceIdentifier(USB::FamilyVendorId, 0, stlutils::Utf16ToUtf8(instanceId),
                                    stlutils::Utf16ToUtf8(audio->Driver()->Properties().serialNumber));
    sim.ClearRequests();
    return audio;
}

class SimulatedUnits : public ::testing::Test {
protected:
    void AddUnit(const std::string& model, const std::string& serial, std::uint32_t rate = 48000)
    {
        AddUnit(SimulatedUnit(model, serial, rate));
    }
    // Adds the unit as it is given, plugged.
    void AddUnit(const Simulator::SimUnit& unit) { AddSimulatedUnit(*sim, unit); }

    // An opened audio interface of the device at the listing index.
    std::shared_ptr<USB::TUSBAudioInterface> OpenInterface(std::uint32_t index)
    {
        return OpenSimulatedInterface(*sim, index);
    }

    std::shared_ptr<Simulator::Simulator> sim = std::make_shared<Simulator::Simulator>();
};

}  // namespace Velmara::TessaroLib::Testing
