// On the 0xE50E unit, a device mode chosen on the clock page reaches the unit, which restarts in it;
// the window opens the unit again and shows the new mode.

#include "simulator/models/TessaroExBehaviour.h"
#include "simulator/src/SimUnit.h"
#include "simulator/src/Simulator.h"
#include "tscc/src/Application/testing/ApplicationHarness.h"
#include "velmarausblib/src/protocol/TessaroExProtocol.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;

// Compares two views of the mode: the number held by the simulated unit and the text in the
// window's combo box.
class DeviceModeSwitch : public ::testing::Test {
protected:
    std::uint16_t UnitDeviceMode() const
    {
        std::uint16_t mode = 0;
        // EditUnit serves for reading here: the callback copies the mode out of the unit's memory
        // image into the captured local.
        harness.Sim().EditUnit(kSerial, [&](Simulator::SimUnit& unit) {
            mode = Simulator::TessaroEx::LoadImage(unit)[USB::Protocol::TessaroEx::DeviceModeAddress];
        });
        return mode;
    }

    // Declared before the harness that is built from it, and used again to find the unit and to
    // recognise it after the restart.
    static constexpr const char* kSerial = "TSOSIM0001";
    Testing::ApplicationHarness harness{"TSOctavo", kSerial};
};

TEST_F(DeviceModeSwitch, TheModeChosenReachesTheUnitAndShowsOnceItIsBack)
{
    ASSERT_TRUE(harness.StartOnTheUnit()) << harness.LogText();
    juce::Component& clockButton = harness.Get("Clock Button");
    harness.Mouse().Click(clockButton, Testing::SyntheticMouse::Centre(clockButton));
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.Get("Device Mode Combo").isShowing(); }));
    // The known start, 0 and "Mixer", makes the later 1 and "Converter" proof of a change.
    ASSERT_EQ(UnitDeviceMode(), 0);
    ASSERT_EQ(harness.TextOf("Device Mode Combo"), "Mixer");

    harness.Choose("Device Mode Combo", "Converter");

    // The unit is checked first and by itself, so a failure shows whether the write or the
    // reopening went wrong.
    EXPECT_TRUE(harness.PumpUntil([&] { return UnitDeviceMode() == 1; })) << harness.LogText();
    EXPECT_TRUE(harness.PumpUntil(
        [&] {
            // The combo's text alone could be just the user's choice, so the serial, the view and
            // the finished initialisation must hold with it at the same time. The restart gets a
            // limit of ten seconds.
            return harness.Controller().GetCurrentIdentifier().serial == kSerial &&
                   harness.DeviceViewShows() && harness.ValueOf("IsInit") == 1.0f &&
                   harness.TextOf("Device Mode Combo") == "Converter";
        },
        std::chrono::seconds(10)))
        << harness.TextOf("Device Mode Combo") << " value " << harness.ValueOf("Device Mode") << " IsInit "
        << harness.ValueOf("IsInit") << " view " << harness.DeviceViewShows() << " serial "
        << harness.Controller().GetCurrentIdentifier().serial << " unit mode " << UnitDeviceMode();
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

}  // namespace
}  // namespace Velmara::Tessaro
