/*
 * Drives a controller against simulated units and checks which unit is open, and what the view,
 * log, preset files and preferences show, after units are plugged, unplugged, chosen or lost. A
 * test adds its units, starts the controller, causes an event and then compares the controller's
 * current identifier with the census, which records the state controllers created and how many are
 * alive. Work for the GUI thread is queued and runs only when the test drains it. That lets a test
 * stop between an announcement and the switch it posts, and check what happens when something else
 * comes first.
 */
#include "tscc/src/Controller/core/testing/SimulatedControllerTest.h"

#include "tscc/src/Controller/core/DeviceModels.h"
#include "tscc/src/Controller/preferences/Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <future>
#include <thread>

namespace Velmara::Tessaro {
namespace {

using Testing::SimulatedControllerTest;

class DeviceSwitchingTest : public SimulatedControllerTest {
protected:
    // Compares the whole recorded string, so the arguments have to match as well as the method
    // name.
    bool ViewCalled(const std::string& call) const
    {
        return std::find(mView.calls.begin(), mView.calls.end(), call) != mView.calls.end();
    }
    std::string LastOverlay() const
    {
        for (auto call = mView.calls.rbegin(); call != mView.calls.rend(); ++call)
            if (call->rfind("ShowNoDevice", 0) == 0)
                return *call;
        return "<none>";
    }
    std::string DeviceGuiOf(const std::string& model) const
    {
        return "LoadDeviceGui " + std::string(TESSARO_TEST_RESOURCES_DIR) + "/devices/" + model + "/gui.xml";
    }
};

TEST_F(DeviceSwitchingTest, WithoutUnitsTheLowestModelIsShownAndAsksForItsUnit)
{
    Start();
    EXPECT_EQ(ValueOf("BASE_AnyConnected"), 0.0f);
    EXPECT_TRUE(ViewCalled(DeviceGuiOf("TS2")));
    EXPECT_EQ(LastOverlay(), "ShowNoDevice 1 Please connect your TS2 or another Tessaro interface");
    EXPECT_EQ(mCensus.alive, 0);
    EXPECT_TRUE(mCensus.created.empty());
    // A vendor id of -1 is how the controller reports that no unit is open.
    EXPECT_EQ(mController->GetCurrentIdentifier().vid, -1);
}

TEST_F(DeviceSwitchingTest, PluggedUnitIsOpenedWithItsModelsStateController)
{
    // The last argument false makes the unit known to the simulation but not yet plugged in.
    // Without it, as in the next test, the unit is already there when the controller starts.
    AddUnit("TSLoft", "loft", false);
    Start();
    Plug("loft");

    EXPECT_EQ(ValueOf("BASE_AnyConnected"), 1.0f);
    const USB::UniqueDeviceIdentifier loft = IdentifierOf("loft");
    EXPECT_EQ(mController->GetCurrentIdentifier(), loft);
    // The list holds the product id of each state controller in order of creation, so it also
    // reveals one that was created and deleted again. The alive count alone would miss that.
    EXPECT_EQ(mCensus.created, (std::vector<std::uint16_t>{kTS4}));
    EXPECT_EQ(mCensus.alive, 1);
    EXPECT_TRUE(ViewCalled(DeviceGuiOf("TSLoft")));
    // A search with rfind limited to position 0 is a prefix test: the result is 0 only if the
    // string begins with the text. The rest of the overlay message is left open here.
    EXPECT_EQ(LastOverlay().rfind("ShowNoDevice 0", 0), 0u);
    ASSERT_EQ(DeviceList().size(), 1u);
    EXPECT_EQ(DeviceList()[0].rfind("TSLoft - ", 0), 0u);
    EXPECT_EQ(ValueOf("BASE_Device Selection"), 0.0f);
    EXPECT_EQ(mPresetFiles.model.deviceType, "TSLoft");
    ASSERT_TRUE(mPresetFiles.model.pauses);
    EXPECT_EQ(mPresetFiles.model.pauses->afterSampleRate, std::chrono::milliseconds(900));
    EXPECT_EQ(mLog.LinesWith("device connection changed, serial: " + loft.uid + " is connected.").size(), 1u);
    EXPECT_EQ(mLog.LinesWith("Plugging a new device, opening UI").size(), 1u);
    EXPECT_EQ(mLog.LinesWith("Opened unit TSLoft, serial loft, simulated (driver back end \"sim\")").size(),
              1u);
}

TEST_F(DeviceSwitchingTest, UnplugOfTheOpenUnitDeletesItsStateControllerAndAsksForItAgain)
{
    AddUnit("TSLoft", "loft");
    Start();
    ASSERT_EQ(mCensus.alive, 1);
    // Calls made during the start are dropped, so the checks below see only what the unplugging
    // caused.
    mView.calls.clear();

    Unplug("loft");
    EXPECT_EQ(mCensus.alive, 0);
    EXPECT_EQ(mController->GetCurrentIdentifier().vid, -1);
    // With no unit open there is nothing to lock, so the result converts to false. Callers rely on
    // this to detect a missing unit.
    EXPECT_FALSE(mController->LockCurrentDevice());
    EXPECT_EQ(ValueOf("BASE_AnyConnected"), 0.0f);
    EXPECT_TRUE(DeviceList().empty());
    // The model's user interface stays, with the overlay over it.
    EXPECT_FALSE(ViewCalled("UnloadDeviceGui"));
    EXPECT_EQ(LastOverlay(), "ShowNoDevice 1 Please connect your TSLoft or another Tessaro interface");
    EXPECT_EQ(mLog.LinesWith(" unplugging current device").size(), 1u);

    // Plugged again, it is opened again.
    Plug("loft");
    // Opening again after an unplug needs a new state controller, so the alive count goes from 0
    // back to 1.
    EXPECT_EQ(mController->GetCurrentIdentifier(), IdentifierOf("loft"));
    EXPECT_EQ(mCensus.alive, 1);
}

TEST_F(DeviceSwitchingTest, AnUnplugWaitingForTheGuiThreadDoesNotHoldUpTheControllersEnd)
{
    AddUnit("TSLoft", "loft");
    Start();
    // The simulation is called directly and the GUI queue is not drained, so the teardown stays
    // pending.
    ASSERT_TRUE(mSim->Unplug("loft"));
    // The teardown is queued and the hot-plug thread waits for it; the GUI thread never runs it.
    ASSERT_TRUE(mGui->WaitUntilPending(1));
    // Destroying the controller has to release the hot-plug thread from its wait. If the
    // destructor merely waited for that thread, this line would never return, since the thread
    // that should run the teardown is the one standing here.
    mController.reset();
    EXPECT_EQ(mCensus.alive, 0);
}

TEST_F(DeviceSwitchingTest, OtherUnitsComingAndGoingLeaveTheOpenOneAlone)
{
    AddUnit("TSLoft", "loft");
    AddUnit("TSOctavo", "octavo", false);
    Start();
    const USB::UniqueDeviceIdentifier loft = IdentifierOf("loft");

    Plug("octavo");
    EXPECT_EQ(mController->GetCurrentIdentifier(), loft);
    // Still the single entry from the start: the second unit is listed but gets no state
    // controller.
    EXPECT_EQ(mCensus.created, (std::vector<std::uint16_t>{kTS4}));
    EXPECT_EQ(DeviceList().size(), 2u);
    EXPECT_EQ(ValueOf("BASE_AnyConnected"), 1.0f);

    Unplug("octavo");
    EXPECT_EQ(mController->GetCurrentIdentifier(), loft);
    EXPECT_EQ(mCensus.alive, 1);
    EXPECT_EQ(mLog.LinesWith("was not the current device").size(), 1u);
}

TEST_F(DeviceSwitchingTest, AUnitAnnouncedBeforeTheFirstOneOpensDoesNotTakeItsPlace)
{
    AddUnit("TSOctavo", "octavo", false);
    AddUnit("TSLoft", "loft", false);
    Start();
    // Both announce themselves before the GUI thread has opened either: the first one stays open.
    std::atomic<int> announcements{0};
    std::promise<void> both;
    // The promise is fulfilled at exactly the second announcement, because set_value throws if it
    // is called twice. A later change would raise the count to 3 and pass by.
    mConnections.SetOnChange([&] {
        if (++announcements == 2)
            both.set_value();
    });
    ASSERT_TRUE(mSim->Plug("octavo"));
    ASSERT_TRUE(mSim->Plug("loft"));
    ASSERT_EQ(both.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // Both switches are in the queue by now and run one after the other. The one for "octavo"
    // opens it, and the one for "loft" must then find a unit open and leave it.
    mGui->Drain();

    EXPECT_EQ(mController->GetCurrentIdentifier(), IdentifierOf("octavo"));
    EXPECT_EQ(mCensus.created, (std::vector<std::uint16_t>{kTSEX}));
    EXPECT_EQ(mCensus.alive, 1);
    ASSERT_EQ(DeviceList().size(), 2u);
    // The entry's position is looked up rather than assumed, so the test does not depend on how
    // the list is ordered.
    const auto octavo = std::find_if(DeviceList().begin(), DeviceList().end(), [](const std::string& entry) {
        return entry.rfind("TSOctavo ", 0) == 0;
    });
    ASSERT_NE(octavo, DeviceList().end());
    EXPECT_EQ(ValueOf("BASE_Device Selection"),
              SelectionValue(static_cast<std::size_t>(octavo - DeviceList().begin()), 2));
}

TEST_F(DeviceSwitchingTest, AUnitOpenedBeforeItsAnnouncementsSwitchRunsIsNotOpenedAgain)
{
    AddUnit("TSLoft", "loft", false);
    Start();
    std::promise<void> announced;
    mConnections.SetOnChange([&] { announced.set_value(); });
    ASSERT_TRUE(mSim->Plug("loft"));
    ASSERT_EQ(announced.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    // The GUI thread opens the unit (as the start does) before the switch the announcement posted.
    const USB::UniqueDeviceIdentifier loft = IdentifierOf("loft");
    // The test thread plays the GUI thread, so this call opens the unit at once while the posted
    // switch is still queued. The drain that follows runs that switch, which must notice that its
    // unit is already open.
    ASSERT_TRUE(mController->SwitchToDevice(loft, true));
    mGui->Drain();

    EXPECT_EQ(mController->GetCurrentIdentifier(), loft);
    EXPECT_EQ(mCensus.created, (std::vector<std::uint16_t>{kTS4}));
    EXPECT_EQ(mCensus.alive, 1);
    EXPECT_EQ(mLog.LinesWith("Opened unit TSLoft").size(), 1u);
}

TEST_F(DeviceSwitchingTest, ExitRecordsTheOpenUnitAndRestartOpensItAgain)
{
    AddUnit("TS2", "first");
    AddUnit("TSLoft", "second");
    Start();
    const USB::UniqueDeviceIdentifier second = IdentifierOf("second");
    ASSERT_TRUE(mController->SwitchToDevice(second, true));
    mGui->Drain();
    // Destroying the controller stands for leaving the program; the record of the open unit has to
    // be on disk afterwards.
    mController.reset();

    // A separate object reads the file again, so the check covers what was written and not what
    // the controller held in memory.
    Preferences stored("tmp/ts.pref.xml");
    stored.Load();
    const PreferenceEntries entries = stored.GetEntries();
    const auto last = std::find_if(entries.begin(), entries.end(), [](const PreferenceEntry& entry) {
        return entry.name == "LastConnectedDevice";
    });
    ASSERT_NE(last, entries.end());
    EXPECT_EQ(last->value, second.uid);
    // The entry belongs to the application and not to one unit, as it is needed before any unit is
    // open.
    EXPECT_FALSE(last->device);

    Start();
    EXPECT_EQ(mController->GetCurrentIdentifier(), second);
    EXPECT_EQ(mLog.LinesWith("Device found, use it as default").size(), 1u);
    ASSERT_EQ(DeviceList().size(), 2u);
    // The selection is normalised over the list: of two entries the first is 0.0 and the second
    // 1.0.
    EXPECT_EQ(ValueOf("BASE_Device Selection"), 1.0f);
}

TEST_F(DeviceSwitchingTest, StartDeviceIsTheSerialAskedForElseTheLastOneElseTheFirst)
{
    AddUnit("TS2", "first");
    AddUnit("TSLoft", "second");
    AddUnit("TSOctavo", "third");
    struct Case {
        std::string serialOption;
        std::string lastConnected;  // the serial whose uid is stored; empty: none stored
        std::string expected;
    };
    // The cases walk down the order of choice. "third" wins over the stored "second"; "nobody"
    // matches no unit, so the stored one is taken; an empty option also falls back to the stored
    // one; with neither, the first unit is chosen.
    for (const Case& test : {Case{"third", "second", "third"}, Case{"nobody", "second", "second"},
                             Case{"", "third", "third"}, Case{"nobody", "", "first"}}) {
        SCOPED_TRACE(test.serialOption + "/" + test.lastConnected);
        CreateController();
        mController->Initialise({}, false, false);
        mGui->Drain();
        // The preference holds the uid, not the serial, so it is looked up first. Removing the
        // entry in the other case keeps a value from an earlier pass from deciding the result.
        if (!test.lastConnected.empty())
            mController->Preferences().Set("LastConnectedDevice", IdentifierOf(test.lastConnected).uid);
        else
            mController->Preferences().Remove("LastConnectedDevice");
        const USB::UniqueDeviceIdentifier chosen = mController->ChooseStartDevice(test.serialOption);
        mGui->Drain();
        EXPECT_EQ(chosen.serial, test.expected);
    }
}

TEST_F(DeviceSwitchingTest, AUnitWhoseNameCannotBeReadIsListedByItsSerial)
{
    AddUnit("TS2", "two");
    Start();
    // Just one request fails, so this must stand directly before the refresh; any request in
    // between would use up the failure.
    mSim->FailNextRequests(1, USB::DriverCode::Timeout);  // the name read
    mController->RefreshDeviceList(IdentifierOf("two"));
    mGui->Drain();
    EXPECT_EQ(DeviceList(), (std::vector<std::string>{"TS2 - two"}));
    EXPECT_EQ(ValueOf("BASE_Device Selection"), 0.0f);
}

TEST_F(DeviceSwitchingTest, SwitchToAUnitThatIsNotThereLeavesTheOpenOneRunning)
{
    AddUnit("TSLoft", "loft");
    Start();
    const USB::UniqueDeviceIdentifier loft = IdentifierOf("loft");

    // This identifier was never added to the simulation, so opening it has to fail. The checks
    // below show that the failed attempt neither closed "loft" nor created a second state
    // controller.
    const USB::UniqueDeviceIdentifier gone(USB::FamilyVendorId, kTS2, "nowhere", "nowhere");
    EXPECT_FALSE(mController->SwitchToDevice(gone, true));
    EXPECT_EQ(mLog.LinesWith("Could not open the device " + gone.ToString() + ": not ready yet").size(), 1u);
    EXPECT_EQ(mController->GetCurrentIdentifier(), loft);
    EXPECT_TRUE(mController->LockCurrentDevice());
    EXPECT_EQ(mCensus.alive, 1);
    EXPECT_EQ(mCensus.created.size(), 1u);
}

TEST_F(DeviceSwitchingTest, DeviceSelectionSwitchesToTheChosenUnit)
{
    AddUnit("TS2", "first");
    AddUnit("TSLoft", "second");
    Start();
    ASSERT_EQ(mController->GetCurrentIdentifier(), IdentifierOf("first"));
    const std::int32_t selection = IdOf("BASE_Device Selection");

    // Position of the unit already open: nothing happens.
    mController->SetParameterValue(0.0f, selection, "", false);
    mGui->Drain();
    EXPECT_EQ(mCensus.created.size(), 1u);

    // The value need not hit a position exactly: 0.99 is nearest to 1.0, the second of two
    // entries.
    mController->SetParameterValue(0.99f, selection, "", false);
    mGui->Drain();
    EXPECT_EQ(mController->GetCurrentIdentifier(), IdentifierOf("second"));
    // One state controller per unit in the order of opening, while only one is alive, shows that
    // the first was deleted in the switch.
    EXPECT_EQ(mCensus.created, (std::vector<std::uint16_t>{kTS2, kTS4}));
    EXPECT_EQ(mCensus.alive, 1);
    EXPECT_EQ(mPresetFiles.model.deviceType, "TSLoft");
}

TEST_F(DeviceSwitchingTest, SwitchingToATessaro2UnitTakesItsModelForThePresetFiles)
{
    AddUnit("TS2", "two");
    Start();
    EXPECT_EQ(mPresetFiles.model.deviceType, "TS2");
    // The pauses belong to the model: 2000 ms after a sample rate change here, against 900 ms for
    // the TSLoft in the test above. The assertion guards the dereferences that follow.
    ASSERT_TRUE(mPresetFiles.model.pauses);
    EXPECT_EQ(mPresetFiles.model.pauses->afterParameter, std::chrono::milliseconds(60));
    EXPECT_EQ(mPresetFiles.model.pauses->afterSampleRate, std::chrono::milliseconds(2000));
    EXPECT_EQ(mPresetFiles.model.pauses->afterClock, std::chrono::milliseconds(6000));
}

TEST_F(DeviceSwitchingTest, ReloadAllGuiRebuildsBothUserInterfacesOfTheOpenUnit)
{
    AddUnit("TSOctavo", "octavo");
    Start();
    mView.calls.clear();
    mController->ReloadAllGui();
    // The reloaded base parameters still say that the unit is connected.
    mGui->Drain();
    EXPECT_EQ(ValueOf("BASE_AnyConnected"), 1.0f);
    // Stops the test before the indexed reads below if fewer calls were recorded. The order
    // matters: the unit's interface goes before the base interface, and the base is loaded again
    // after both.
    ASSERT_GE(mView.calls.size(), 3u);
    EXPECT_EQ(mView.calls[0], "UnloadDeviceGui");
    EXPECT_EQ(mView.calls[1], "UnloadBaseGui");
    EXPECT_EQ(mView.calls[2].rfind("LoadBaseGui", 0), 0u);
    EXPECT_TRUE(ViewCalled(DeviceGuiOf("TSOctavo")));
    EXPECT_EQ(mCensus.alive, 1);
}

TEST_F(DeviceSwitchingTest, ValuesWaitedForFromAnotherThreadAreStoredOnTheGuiThread)
{
    Start();
    const std::int32_t updates = IdOf("BASE_UpdatesEnabled");
    std::atomic<bool> returned{false};
    // The second thread plays a state controller. Its call returns only after the GUI thread has
    // stored the value, so this thread has to drain the queue first; joining straight away would
    // wait for ever.
    std::thread stateController([&] {
        mController->SetParameterAndWait(0.0f, updates, "");
        returned = true;
        // The flag is set after the queued work has run, so the draining thread needs one more
        // wake-up to look at it again.
        mGui->Wake();
    });
    ASSERT_TRUE(mGui->DrainUntil([&] { return returned.load(); }));
    stateController.join();
    EXPECT_EQ(ValueOf("BASE_UpdatesEnabled"), 0.0f);
}

TEST_F(DeviceSwitchingTest, ValuesPostedForTheUnitOpenBeforeASwitchAreDropped)
{
    AddUnit("TS2", "first");
    AddUnit("TSLoft", "second");
    Start();
    // A text and a number the first unit's state controller reads, posted from its thread.
    const std::int32_t name = IdOf("Device Name");
    const std::int32_t rate = IdOf("Sample Rate");
    const std::int32_t updates = IdOf("BASE_UpdatesEnabled");
    const std::int32_t meter = IdOf("In 1 Vu");
    std::thread stateController([&] {
        mController->SetParameterInGuiThread(name, "Old unit", true, 0.0f);
        mController->SetParameterInGuiThread(rate, "", true, 0.5f);
        mController->SetParameterInGuiThread(updates, "", true, 0.0f);
        // Meter blocks are posted as one batch.
        mController->SetParametersInGuiThread({{meter, 0.25f}, {updates, 0.0f}});
    });
    // Joining before the switch makes sure that everything was posted while the first unit was
    // open. Nothing is drained until the values of the second unit have been noted.
    stateController.join();
    ASSERT_TRUE(mController->SwitchToDevice(IdentifierOf("second"), true));
    // The same identifiers now name number parameters of the second unit's model.
    USBParameterSet& parameters = mController->Parameters();
    ASSERT_EQ(parameters.GetParam(name).mValue.GetType(), ParamValue::kType_Float);
    const auto valueOf = [&](std::int32_t id) { return parameters.GetParam(id).mValue.GetFloat(); };
    const float nameBefore = valueOf(name);
    const float rateBefore = valueOf(rate);
    ASSERT_EQ(parameters.GetParam(meter).mValue.GetType(), ParamValue::kType_Float);
    const float meterBefore = valueOf(meter);

    mGui->Drain();
    EXPECT_EQ(valueOf(name), nameBefore);
    EXPECT_EQ(valueOf(rate), rateBefore);
    EXPECT_EQ(valueOf(meter), meterBefore);
    // The text "Old unit" is eight characters long, not the four bytes of a number. Without this
    // message in the log, it never reached the number parameter that now has its identifier.
    EXPECT_TRUE(mLog.LinesWith("datasize should be 4").empty());
    // Application parameters are the same for every unit: their values still arrive.
    EXPECT_EQ(ValueOf("BASE_UpdatesEnabled"), 0.0f);
}

TEST_F(DeviceSwitchingTest, TheSelectedClockNameIsComparedWithoutItsBracketedSuffix)
{
    AddUnit("TSLoft", "loft");
    Start();
    USBParameter& clock = mController->Parameters().GetParam(std::string("Clock Source"));
    ASSERT_EQ(clock.mItems, (std::vector<std::string>{"Internal", "S/PDIF", "ADAT", "Word Clock"}));
    // Selects position 1, "S/PDIF", as the current clock; the value is stored normalised, hence
    // the conversion.
    mController->Parameters().SetFloatValue(clock.mId, clock.GetNormalisedValue(1.0f), false);

    // The name is cut at the bracket, so "S/PDIF (locked)" becomes "S/PDIF " with the space kept.
    // The next update offers "S/PDIF" without it and drops an entry, and the list must still
    // follow.
    mController->UpdateClockSourceList(clock, {"Internal", "S/PDIF (locked)", "ADAT", "Word Clock"});
    EXPECT_EQ(clock.mItems, (std::vector<std::string>{"Internal", "S/PDIF ", "ADAT", "Word Clock"}));
    mController->UpdateClockSourceList(clock, {"Internal", "S/PDIF", "ADAT"});
    EXPECT_EQ(clock.mItems, (std::vector<std::string>{"Internal", "S/PDIF", "ADAT"}));
}

}  // namespace
}  // namespace Velmara::Tessaro
