// Switching the window from one unit to another, between every two models both ways: from the
// toolbar's unit list, and as the agent asks for it over IPC. The program keeps running and shows
// the new unit each time. The units' meters move, so that the old unit's controller has meter
// levels to drop while the window switches.

#include "ipc/IPCClient.h"
#include "ipc/messages/IpcCommands.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;

// A walk over the four models that takes every ordered pair of them once: TS2 → TSLoft → TS2 →
// TSOctavo → TS2 → TSRack16 → TSLoft → TSOctavo → TSLoft → TSRack16 → TSOctavo → TSRack16 → TS2.
const std::vector<int> kWalk = {0, 1, 0, 2, 0, 3, 1, 2, 1, 3, 2, 3, 0};

std::vector<Testing::HarnessUnit> UnitsWithMovingMeters()
{
    std::vector<Testing::HarnessUnit> units;
    for (const Testing::HarnessUnit& unit : Testing::kUnitOfEachModel) {
        Testing::HarnessUnit withMeters = unit;
        withMeters.moreJson = Testing::ConstantMetersJson({{0, -12.0}, {1, -6.0}, {7, -3.0}});
        units.push_back(withMeters);
    }
    return units;
}

class UnitSwitching : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(harness.Start("--disable-auto-update --no-opengl --serial TS2SIM0001"))
            << harness.LogText();
        ASSERT_TRUE(harness.PumpUntil([&] { return Shows(0) && harness.UnitListEntries().size() == 4; }))
            << harness.LogText();
    }

    // The window shows the unit, its state read.
    bool Shows(int unit) const
    {
        return harness.Controller().GetCurrentIdentifier().serial == Testing::kUnitOfEachModel[unit].serial &&
               harness.DeviceViewShows() && harness.ValueOf("IsInit") == 1.0f;
    }

    // Walks the models, switching with the function, and checks each switch.
    template <typename SwitchTo>
    void Walk(SwitchTo switchTo)
    {
        for (std::size_t step = 1; step < kWalk.size(); ++step) {
            const int from = kWalk[step - 1];
            const int to = kWalk[step];
            SCOPED_TRACE(Testing::kUnitOfEachModel[from].model + " -> " +
                         Testing::kUnitOfEachModel[to].model);
            switchTo(to);
            ASSERT_TRUE(harness.PumpUntil([&] { return Shows(to); })) << harness.LogText();
            EXPECT_EQ(harness.TextOf("Device Selection"),
                      harness.UnitListEntryOf(Testing::kUnitOfEachModel[to].model));
        }
        EXPECT_THAT(harness.ErrorLines(), IsEmpty());
        EXPECT_THAT(harness.JuceAssertions(), IsEmpty());
    }

    Testing::ApplicationHarness harness{UnitsWithMovingMeters()};
};

TEST_F(UnitSwitching, EveryChoiceInTheUnitListShowsThatUnit)
{
    Walk([&](int unit) {
        harness.Choose("Device Selection", harness.UnitListEntryOf(Testing::kUnitOfEachModel[unit].model));
    });
}

TEST_F(UnitSwitching, EverySwitchTheAgentAsksForShowsThatUnit)
{
    Walk([&](int unit) {
        const std::string serial = Testing::kUnitOfEachModel[unit].serial;
        const std::vector<USB::UniqueDeviceIdentifier> units = harness.Controller().ConnectedDevices();
        const auto target =
            std::find_if(units.begin(), units.end(), [&](const USB::UniqueDeviceIdentifier& id) {
                return id.serial == serial || id.uid.find(serial) != std::string::npos;
            });
        ASSERT_NE(target, units.end()) << serial;
        // The request waits for the message thread's switch: it is sent from a thread of its own.
        auto reply = std::async(std::launch::async, [identifier = *target] {
            IPC::IPCClient client("TsccAgentClient", "TsccServer", 5000);
            std::string text;
            if (!client.SendRequest(SwitchDeviceCommand(identifier).ToJson(), false).IsSuccess() ||
                !client.WaitReply(text).IsSuccess())
                return false;
            return IpcReply(ParseIpcJson(text).value_or(IpcTree())).IsSuccess();
        });
        ASSERT_TRUE(harness.PumpUntil(
            [&] { return reply.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
        EXPECT_TRUE(reply.get()) << harness.LogText();
    });
}

}  // namespace
}  // namespace Velmara::Tessaro
