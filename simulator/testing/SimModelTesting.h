#pragma once

// Test support: one simulated unit of a model, opened, with MEM reads and writes by entity and
// wValue, and a recorder of the hot-plug events it causes.

#include "simulator/src/Simulator.h"
#include "velmarausblib/src/HotplugHandler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Velmara::Simulator::Testing {

using Bytes = std::vector<std::uint8_t>;

class SimModelTest : public testing::Test {
protected:
    void Host(const std::string& model, const std::string& serial)
    {
        SimUnit unit;
        unit.model = model;
        unit.serial = serial;
        ASSERT_TRUE(simulator.AddUnit(unit));
        simulator.Plug(serial);
        simulator.EnumerateDevices();
        ASSERT_EQ(simulator.OpenDeviceByIndex(0, handle), USB::DriverCode::Success);
        simulator.ClearRequests();
    }

    Bytes Read(std::uint8_t entity, std::uint16_t wValue, std::uint16_t length,
               USB::DriverStatus expected = USB::DriverCode::Success)
    {
        Bytes data(length, 0xAA);
        std::uint32_t transferred = 0;
        EXPECT_EQ(simulator.AudioControlRequestGet(handle, entity, 3, static_cast<std::uint8_t>(wValue >> 8),
                                                   static_cast<std::uint8_t>(wValue & 0xFF), data.data(), length,
                                                   transferred, 500),
                  expected);
        data.resize(transferred);
        return data;
    }

    USB::DriverStatus Write(std::uint8_t entity, std::uint8_t selector, std::uint8_t channel, Bytes payload)
    {
        std::uint32_t transferred = 0;
        return simulator.AudioControlRequestSet(handle, entity, 3, selector, channel, payload.data(),
                                                static_cast<std::uint16_t>(payload.size()), transferred, 500);
    }

    std::shared_ptr<ManualSimClock> clock = std::make_shared<ManualSimClock>();
    Simulator simulator{clock};
    USB::DriverHandle handle = 0;
};

// Records the hot-plug events of the simulator's source while it lives.
class HotplugRecorder : public USB::HotplugHandler::HotplugListener {
public:
    explicit HotplugRecorder(Simulator& simulator) : mSource(simulator.HotplugSource())
    {
        USB::HotplugHandler::AddListener(this);
        mSource->Attach();
    }
    ~HotplugRecorder() override
    {
        mSource->Detach();
        USB::HotplugHandler::RemoveListener(this);
    }

    void OnHotplugEvent(const USB::UniqueDeviceIdentifier&, bool arrived) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mEvents.push_back(arrived);
        mChanged.notify_all();
    }

    // The arrivals (true) and removals (false) once count of them came, or those that came.
    std::vector<bool> WaitFor(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait_for(lock, std::chrono::seconds(10), [&] { return mEvents.size() >= count; });
        return mEvents;
    }

    std::vector<bool> Events()
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return mEvents;
    }

private:
    std::shared_ptr<SimHotplugSource> mSource;
    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<bool> mEvents;
};

}  // namespace Velmara::Simulator::Testing
