#pragma once

// Test support: one simulated unit of a model, opened, with MEM reads and writes by entity and
// wValue, a runner of writes the unit refuses, and a recorder of the hot-plug events it causes.

#include "basictools/testing/Inbox.h"
#include "simulator/src/Simulator.h"
#include "velmarausblib/src/HotplugHandler.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::Simulator::Testing {

using Bytes = std::vector<std::uint8_t>;

// A write the unit refuses, and the status it answers.
struct RefusedWrite {
    const char* what;
    std::uint8_t entity;
    std::uint16_t address;  // the control selector, or the register of a model that packs it into wValue
    std::uint16_t sub;      // the channel, or the register's sub-address
    Bytes payload;
    USB::DriverStatus status;
};

// Where a model's settings block reads.
struct Block {
    std::uint8_t entity;
    std::uint16_t wValue;
    std::uint16_t length;
};

class SimModelTest : public testing::Test {
protected:
    void Host(const std::string& model, const std::string& serial)
    {
        SimUnit unit;
        unit.model = model;
        unit.serial = serial;
        Host(unit);
    }
    // Hosts, plugs and opens the unit; its requests start empty.
    void Host(const SimUnit& unit)
    {
        ASSERT_TRUE(simulator.AddUnit(unit));
        simulator.Plug(unit.serial);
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
                                                   static_cast<std::uint8_t>(wValue & 0xFF), data.data(),
                                                   length, transferred, 500),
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

    // Each write is refused with its status, and the block reads the same after them all. The writes
    // go through write, or else as control selector and channel.
    void ExpectRefused(const std::vector<RefusedWrite>& writes, const Block& block,
                       const std::function<USB::DriverStatus(const RefusedWrite&)>& write = {})
    {
        const Bytes before = Read(block.entity, block.wValue, block.length);
        for (const RefusedWrite& refused : writes) {
            SCOPED_TRACE(refused.what);
            EXPECT_EQ(write ? write(refused)
                            : Write(refused.entity, static_cast<std::uint8_t>(refused.address),
                                    static_cast<std::uint8_t>(refused.sub), refused.payload),
                      refused.status);
        }
        EXPECT_EQ(Read(block.entity, block.wValue, block.length), before);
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

    void OnHotplugEvent(const USB::UniqueDeviceIdentifier&, bool arrived) override { mEvents.Push(arrived); }

    // The arrivals (true) and removals (false) once count of them came, or those that came in time.
    std::vector<bool> WaitFor(std::size_t count) { return mEvents.WaitFor(count); }

private:
    std::shared_ptr<SimHotplugSource> mSource;
    ::Velmara::Testing::Inbox<bool> mEvents;
};

}  // namespace Velmara::Simulator::Testing
