/*
 * Tests the controller against simulated units, a home folder of its own, a view that records its
 * calls and a GUI dispatcher that the test drains by hand. The fixture builds the controller
 * without starting it, so a test can change the driver setting or the parameters before it calls
 * Initialise. Results are read from the parameters, the recorded calls, the captured log lines and
 * the preferences file.
 */
#include "tscc/src/Controller/core/TessaroController.h"

#include "basictools/core/CException.h"
#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "simulator/src/SimBackend.h"
#include "simulator/src/SimUnitsFile.h"
#include "simulator/src/Simulator.h"
#include "tscc/src/Controller/core/testing/ControllerTestDoubles.h"
#include "tscc/src/Controller/core/testing/ManualGuiDispatcher.h"
#include "tscc/src/Controller/core/testing/RecordingView.h"
#include "tscc/src/Controller/preferences/Preferences.h"
#include "velmarausblib/src/driverapi/DriverBackends.h"
#include "velmarausblib/src/driverapi/LibusbDriverApi.h"
#include "velmarausblib/src/testing/ScriptedLibusb.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace Velmara::Tessaro {
namespace {

using TestDoubles::ManualGuiDispatcher;
using TestDoubles::NoProcesses;
using TestDoubles::NoPrompts;
using TestDoubles::RecordingView;

// Members are destroyed in reverse order, so the controller goes first, while the view, the
// prompts, the environment and the home folder it uses still exist.
class TessaroControllerTest : public ::testing::Test {
protected:
    TessaroControllerTest()
    {
        Resources::GetInstance()->SetResourcesFolder(TESSARO_TEST_RESOURCES_DIR);
        // Simulated units stand in for the driver; none is plugged.
        mDriver.Set("TESSARO_DRIVER", "sim");
        Simulator::RegisterSimulatorBackend(std::make_shared<Simulator::Simulator>());
        auto gui = std::make_unique<ManualGuiDispatcher>();
        // The raw pointer is taken before ownership moves to the controller, so it is valid only
        // while the controller lives.
        mGui = gui.get();
        mController = std::make_unique<TessaroController>(
            std::set<std::uint16_t>{0xE502, 0xE504}, 0,
            TessaroController::Services{std::move(gui), mProcesses, mPrompts}, false);
        mController->SetView(&mView);
    }

    std::int32_t IdOf(const std::string& name) { return mController->Parameters().GetParam(name).mId; }
    float ValueOf(const std::string& name)
    {
        return mController->Parameters().GetParam(name).mValue.GetFloat();
    }
    std::string PreferencesPath() const { return mController->Preferences().GetPreferenceFilePath(); }
    // The global preference as it is stored in the file.
    std::string StoredPreference(const std::string& name) const
    {
        // A second Preferences object loads the file, so a value that is only in the controller's
        // memory is not found.
        Preferences stored("tmp/ts.pref.xml");
        stored.Load();
        for (const PreferenceEntry& entry : stored.GetEntries())
            if (entry.name == name && !entry.device)
                return entry.value;
        return "<none>";
    }

    ::Velmara::Testing::LogCapture mLog{"init", "parameters", "param", "internal"};
    ::Velmara::Testing::IsolatedHome mHome;
    ::Velmara::Testing::ScopedEnvironment mDriver;
    NoProcesses mProcesses;
    NoPrompts mPrompts;
    RecordingView mView;
    ManualGuiDispatcher* mGui = nullptr;
    std::unique_ptr<TessaroController> mController;
};

TEST(PreferencesFactory, AnUnknownKindIsRefused)
{
    try {
        CreatePreferences(3);
        FAIL() << "no exception";
    } catch (const CException& error) {
        // A search from the end that may match only at position 0 tests for a prefix, so text
        // added after the message does not matter.
        EXPECT_EQ(std::string(error.what()).rfind("Unknown PreferencesType received in factory.", 0), 0u);
    }
    // Kind 1 keeps nothing: an entry that was set is not listed, and saving reports false.
    const auto none = CreatePreferences(1);
    none->Set("a", "b");
    EXPECT_TRUE(none->GetEntries().empty());
    EXPECT_FALSE(none->Save());
}

TEST_F(TessaroControllerTest, StartsWithoutDevicesAndCreatesThePreferencesFile)
{
    // Building the controller alone must not create the file; otherwise the check after Initialise
    // would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(PreferencesPath()));
    mController->Parameters().LoadBaseParameters();
    // Set to 1 beforehand, so that the 0 expected below can only come from Initialise.
    mController->Parameters().SetFloatValue(IdOf("BASE_AnyConnected"), 1.0f, false);
    mController->Initialise({}, false, false);
    EXPECT_TRUE(std::filesystem::exists(PreferencesPath()));
    // Stops the test here when there are no calls, since front() on an empty vector is undefined.
    ASSERT_FALSE(mView.calls.empty());
    EXPECT_EQ(mView.calls.front().rfind("LoadBaseGui", 0), 0u);

    // Posted from the GUI thread: stored at once.
    EXPECT_EQ(mGui->Pending(), 0u);
    EXPECT_EQ(ValueOf("BASE_AnyConnected"), 0.0f);
    EXPECT_TRUE(mController->ConnectedDevices().empty());
}

TEST_F(TessaroControllerTest, AMissingDriverSaysHowToSetItAndEndsTheStartUp)
{
    // Removes the variable the fixture has set, which leaves no driver back end chosen.
    mDriver.Set("TESSARO_DRIVER", std::nullopt);
    // The start-up must both tell the user and throw; the prompts are checked after the exception.
    EXPECT_THROW(mController->Initialise({}, false, true), TessaroLib::DriverNotFoundException);
    EXPECT_EQ(mPrompts.messages, (std::vector<std::string>{"Tessaro Audio Driver files missing"}));
    ASSERT_EQ(mPrompts.texts.size(), 1u);
    EXPECT_EQ(mPrompts.texts[0],
              "No driver back end is set. Write sim (simulated units) or libusb (real units) into " +
                  mHome.Home() + "/.config/Velmara/TessaroCenter/driver.conf, or set TESSARO_DRIVER.");
    EXPECT_EQ(mController->DeviceManager(), nullptr);
}

TEST_F(TessaroControllerTest, OnTheLibusbBackEndWithoutAUnitItShowsNoDeviceAndWatchesTheBus)
{
    ::Velmara::Testing::LogCapture usbLog{"usb"};
    // Stands in for libusb before the back end is registered, so the controller does not reach the
    // real bus.
    USB::Testing::ScopedScriptedLibusb libusb;
    mDriver.Set("TESSARO_DRIVER", "libusb");
    USB::RegisterLibusbDriverBackend();
    mController->Initialise({}, false, true);
    EXPECT_TRUE(mPrompts.messages.empty());
    ASSERT_FALSE(mView.calls.empty());
    EXPECT_EQ(mView.calls.front().rfind("LoadBaseGui", 0), 0u);
    EXPECT_EQ(ValueOf("BASE_AnyConnected"), 0.0f);
    EXPECT_TRUE(mController->ConnectedDevices().empty());
    EXPECT_EQ(usbLog.LinesWith("Watching the USB bus for units").size(), 1u);
    mController.reset();  // its hot-plug thread uses the scripted bus
    // The registry is not part of the fixture, so the entry is taken out by hand for the tests
    // that follow.
    USB::DriverBackends::Unregister("libusb");
}

TEST_F(TessaroControllerTest, ABrokenSimulatedUnitsFileIsShownAsItsOwnErrorWithoutTheInstaller)
{
    Velmara::Testing::TempFolder folder;
    mDriver.Set("TESSARO_SIM_UNITS", folder.WriteFile("units.json", "not json"));
    // Registered after the variable names the broken file, in place of the plain Simulator of the
    // fixture.
    Simulator::RegisterDefaultSimulatorBackend();
    EXPECT_THROW(mController->Initialise({}, false, true), Simulator::SimUnitsError);
    EXPECT_EQ(mPrompts.messages, (std::vector<std::string>{"Tessaro Audio Driver cannot start"}));
    ASSERT_EQ(mPrompts.texts.size(), 1u);
    EXPECT_THAT(mPrompts.texts[0], ::testing::HasSubstr("invalid simulated units file"));
    EXPECT_EQ(mController->DeviceManager(), nullptr);
}

TEST_F(TessaroControllerTest, WindowSizeFollowsTheSizeParameterAndIsSaved)
{
    mController->Initialise({}, false, false);
    mView.resolutions = {"Small", "Medium", "Large"};
    // Starts at the smallest size, so that the change to "Large" can be seen.
    mView.currentResolution = "Small";

    // With three sizes the value 1 gives index (3 - 1) * 1 = 2, which is "Large".
    mController->SetParameterValue(1.0f, IdOf("BASE_Size"), "", false);
    EXPECT_EQ(mView.currentResolution, "Large");
    EXPECT_EQ(StoredPreference("BASE_Size"), "1.000000");

    // Outside 0..1 counts as 0.
    mController->ApplyParameterChange(1.5f, IdOf("BASE_Size"), "", false);
    EXPECT_EQ(mView.currentResolution, "Small");
    EXPECT_EQ(StoredPreference("BASE_Size"), "0.000000");
}

TEST_F(TessaroControllerTest, ChangesNoHandlerKnowsAreLogged)
{
    mController->Initialise({}, false, false);
    // This base parameter exists but has no branch in OnBaseParameterChanged, so it ends at the
    // log line there.
    mController->ApplyParameterChange(1.0f, IdOf("BASE_AnyConnected"), "", false);
    EXPECT_EQ(mLog.LinesWith("Unknown base parameter BASE_AnyConnected (id " +
                             std::to_string(IdOf("BASE_AnyConnected")) + ")")
                  .size(),
              1u);
    // No parameter has this id. The lookup throws inside ApplyParameterChange, which logs it and
    // lets nothing out.
    mController->ApplyParameterChange(0.5f, 4242, "", false);
    EXPECT_EQ(mLog.LinesWith("Parameter not found: ").size(), 1u);
}

TEST_F(TessaroControllerTest, ValuesFromOtherThreadsAreStoredOnTheGuiThread)
{
    mController->Initialise({}, false, false);
    const std::int32_t updates = IdOf("BASE_UpdatesEnabled");
    // A second thread is needed: a call made on the GUI thread would be run at once and leave
    // nothing pending.
    std::thread device([&] {
        mController->SetParameterInGuiThread(updates, "", true, 0.0f);   // shown only
        mController->SetParameterInGuiThread(updates, "", false, 0.0f);  // and applied
    });
    device.join();
    // After the join the parameter still holds its old value, because both calls wait in the
    // dispatcher.
    EXPECT_EQ(ValueOf("BASE_UpdatesEnabled"), 1.0f);
    ASSERT_EQ(mGui->Pending(), 2u);

    mGui->Drain();
    EXPECT_EQ(ValueOf("BASE_UpdatesEnabled"), 0.0f);
    // Saved by the second call, since a value that is shown only does not reach
    // ApplyParameterChange.
    EXPECT_EQ(StoredPreference("BASE_UpdatesEnabled"), "0.000000");
    EXPECT_FALSE(mController->IsUpdatesEnabled());
}

TEST_F(TessaroControllerTest, StoredPreferencesApplyOnlyForThisDeviceAndOnlyWhenReadable)
{
    mController->Initialise({}, false, false);
    // A text that is no number is logged under the parameter's id.
    mController->Preferences().Set("BASE_Size", "abc");
    // Belongs to another device, so the parameter must keep its value of 1.
    mController->Preferences().Set("BASE_UpdatesEnabled", "0", std::string("another unit"));
    mController->Preferences().Set("BASE_Language", "0.0");
    // A name without a parameter must not stop the entries from being applied.
    mController->Preferences().Set("No Such Parameter", "1");
    mController->ApplyStoredPreferences();

    EXPECT_EQ(
        mLog.LinesWith("Preference value convertion failed for param " + std::to_string(IdOf("BASE_Size")))
            .size(),
        1u);
    EXPECT_EQ(ValueOf("BASE_UpdatesEnabled"), 1.0f);
}

TEST_F(TessaroControllerTest, PerDevicePreferencesAreReadUnderTheKeyTheyAreWrittenWith)
{
    mController->Initialise({}, false, false);
    mController->SetPreference("Layout", "wide", true);
    EXPECT_EQ(mController->GetPreference("Layout", true), "wide");
    // With no unit connected the global read finds the same value.
    EXPECT_EQ(mController->GetPreference("Layout", false), "wide");
}

TEST_F(TessaroControllerTest, DestructionRecordsTheLastDeviceAndDetachesTheView)
{
    mController->Initialise({}, false, false);
    // Destroyed inside the test, so that what the destructor writes and calls can be checked.
    mController.reset();
    // Only the presence of the entry is checked, as no unit was connected to name.
    EXPECT_NE(StoredPreference("LastConnectedDevice"), "<none>");
    EXPECT_EQ(mView.calls.back(), "ClearController");
}

}  // namespace
}  // namespace Velmara::Tessaro
