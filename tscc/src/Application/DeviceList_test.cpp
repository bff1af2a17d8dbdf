// The units drop-down of the toolbar: every connected unit listed, the open one kept while others
// come and go, and a choice in the list switching the window to that unit.

#include "tscc/src/Application/testing/ApplicationHarness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

// The title by which the harness finds the drop-down, shared by the tests that look at it and the
// one that chooses from it.
constexpr const char* kList = "Device Selection";

// The harness simulates three units, but the tests count two entries after the start and three
// once TSLoft is plugged in.
class DeviceListTest : public ::testing::Test {
protected:
    std::vector<std::string> Entries() const { return harness.UnitListEntries(); }
    std::string EntryOf(const std::string& model) const { return harness.UnitListEntryOf(model); }

    // Read from the controller and not from the list's text, so a test can tell a changed
    // selection from a changed unit.
    std::string OpenSerial() const { return harness.Controller().GetCurrentIdentifier().serial; }

    // Runs every call posted to the GUI thread before this one.
    void DrainGuiCalls()
    {
        std::promise<void> reached;
        std::future<void> done = reached.get_future();
        harness.Controller().CallInGuiThread([&reached] {
            reached.set_value();
            return true;
        });
        // The zero wait only polls the future and hands control back to the pump; a blocking wait
        // here would hold up the thread that has to run the posted call.
        ASSERT_TRUE(harness.PumpUntil(
            [&] { return done.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    }

    // Returns once the list has the expected count and the GUI calls queued by then have run. It
    // is void because the fatal ASSERT macros need a void function.
    void StartAndWaitForUnits(std::size_t count)
    {
        ASSERT_TRUE(harness.Start()) << harness.LogText();
        ASSERT_TRUE(harness.WaitForDeviceView()) << harness.LogText();
        ASSERT_TRUE(harness.PumpUntil([&] { return Entries().size() == count; })) << harness.LogText();
        DrainGuiCalls();
    }

    // The false flag keeps TSLoft out of the list at the start; its serial is the one the plug
    // test uses.
    Testing::ApplicationHarness harness{std::vector<Testing::HarnessUnit>{
        {"TS2", "TS2SIM0001"}, {"TSRack16", "TSRSIM0001"}, {"TSLoft", "TSLSIM0001", false}}};
};

TEST_F(DeviceListTest, ListsEveryConnectedUnitAndKeepsTheOneOpened)
{
    StartAndWaitForUnits(2);
    const std::string opened = OpenSerial();
    ASSERT_FALSE(opened.empty());
    // The serial is compared again after initialisation and another drain, so a late switch to the
    // second unit would show here.
    ASSERT_TRUE(harness.PumpUntil([&] { return harness.ValueOf("IsInit") == 1.0f; })) << harness.LogText();
    DrainGuiCalls();
    EXPECT_EQ(OpenSerial(), opened);

    auto& list = harness.Get(kList);
    EXPECT_TRUE(list.isShowing());
    EXPECT_FALSE(harness.Get("Device Name").isVisible());
    EXPECT_FALSE(EntryOf("TS2").empty());
    EXPECT_FALSE(EntryOf("TSRack16").empty());

    // Hovered, the list is named in words in the description bar.
    harness.Mouse().Move(list, Testing::SyntheticMouse::Centre(list));
    EXPECT_TRUE(harness.PumpUntil([&] { return !harness.TextOf("Toolbar_bottom_Description").empty(); }));
    EXPECT_EQ(harness.TextOf("Toolbar_bottom_Description"), "Unit");
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(DeviceListTest, AChoiceInTheListOpensThatUnit)
{
    StartAndWaitForUnits(2);
    // Either unit may be the one opened at the start, so the target is worked out: with TS2SIM0001
    // open, the choice is TSRack16 and the serial to wait for is TSRSIM0001.
    const std::string other = OpenSerial() == "TS2SIM0001" ? "TSRack16" : "TS2";
    const std::string otherSerial = other == "TS2" ? "TS2SIM0001" : "TSRSIM0001";

    harness.Choose(kList, EntryOf(other));
    ASSERT_TRUE(harness.PumpUntil([&] { return OpenSerial() == otherSerial && harness.DeviceViewShows(); }))
        << harness.LogText();
    EXPECT_EQ(harness.TextOf(kList), EntryOf(other));
    EXPECT_THAT(harness.ErrorLines(), IsEmpty());
}

TEST_F(DeviceListTest, APluggedOrUnpluggedUnitChangesTheListAtOnce)
{
    StartAndWaitForUnits(2);
    const std::string opened = OpenSerial();

    ASSERT_TRUE(harness.Sim().Plug("TSLSIM0001"));
    ASSERT_TRUE(harness.PumpUntil([&] { return !EntryOf("TSLoft").empty(); })) << harness.LogText();
    EXPECT_THAT(Entries(), SizeIs(3));

    ASSERT_TRUE(harness.Sim().Unplug("TSLSIM0001"));
    ASSERT_TRUE(harness.PumpUntil([&] { return EntryOf("TSLoft").empty(); })) << harness.LogText();
    // Calls posted along with the list change run first, so the serial check also covers a switch
    // that the unplugging might have queued.
    DrainGuiCalls();
    EXPECT_THAT(Entries(), SizeIs(2));
    EXPECT_EQ(OpenSerial(), opened);
    EXPECT_TRUE(harness.DeviceViewShows());
}

}  // namespace
}  // namespace Velmara::Tessaro
