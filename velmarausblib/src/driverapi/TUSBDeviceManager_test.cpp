/*
 * Runs the driver-API device manager against simulated units instead of a real driver. The fixture
 * registers the simulator as back end "sim" and selects it through TESSARO_DRIVER, and
 * MakeManager() then builds the manager, which looks up its back end while it is constructed.
 * Tests therefore change the environment or the registry file first and build the manager
 * afterwards. Units are plugged either before that, to be found by the first listing, or after it,
 * to come in as arrivals. Listeners are declared ahead of the manager that holds a pointer to
 * them, so they outlive it.
 */
#include "velmarausblib/src/driverapi/TUSBDeviceManager.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "simulator/src/SimBackend.h"
#include "simulator/src/Simulator.h"
#include "velmarausblib/src/AudioInterface.h"
#include "velmarausblib/src/DfuInterface.h"
#include "velmarausblib/src/testing/ConnectionRecorder.h"
#include "velmarausblib/src/testing/SteppedPollClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace Velmara::USB {
namespace {

Velmara::Simulator::SimUnit Unit(const std::string& model, const std::string& serial)
{
    Velmara::Simulator::SimUnit unit;
    unit.model = model;
    unit.serial = serial;
    return unit;
}

// TSOctavo has no entry here, which the left-out check below relies on; a TS2 unit is reported as
// 0xE502.
const std::vector<ProductEntry> Products{{0xE502, "", InterfaceKind::None},
                                         {0xE504, "", InterfaceKind::None}};

// The members are ready before the constructor body registers the simulator, and a manager made
// inside a test is gone before the destructor unregisters it.
class TUSBDeviceManagerTest : public ::testing::Test {
protected:
    TUSBDeviceManagerTest()
    {
        environment.Set("TESSARO_DRIVER", "sim");
        Velmara::Simulator::RegisterSimulatorBackend(sim);
    }
    // The registration would otherwise outlast the fixture, and the error text for an unknown back
    // end lists the registered names.
    ~TUSBDeviceManagerTest() override { DriverBackends::Unregister("sim"); }

    std::unique_ptr<TUSBDeviceManager> MakeManager()
    {
        return std::make_unique<TUSBDeviceManager>(DeviceManagerType::DriverApi, Products, L"", clock);
    }

    Velmara::Testing::LogCapture log{"init", "usb"};
    Velmara::Testing::ScopedEnvironment environment;
    std::shared_ptr<Velmara::Simulator::Simulator> sim = std::make_shared<Velmara::Simulator::Simulator>();
    // Handed to each manager in place of the default SteadyPollClock, so the pauses between
    // listing attempts run on the test's clock.
    std::shared_ptr<USB::Testing::SteppedPollClock> clock =
        std::make_shared<USB::Testing::SteppedPollClock>(true);
};

// The registry file of this user: $XDG_CONFIG_HOME is not set here.
std::filesystem::path RegistryPath()
{
    // getenv() gives null for an unset variable, and a path must not be built from a null pointer.
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : "") / ".config/Velmara/TessaroCenter/driver.conf";
}

// The log and the error say what is missing and how to set it, in one text.
TEST_F(TUSBDeviceManagerTest, MissingOrUnusableDriverThrowsWithItsLogText)
{
    // A plain IDriverApi stands for a driver with the wrong API version, and the throwing factory
    // for one that fails to load; its "no" has to reappear at the end of the expected text.
    DriverBackends::Register("old", [] { return DriverBackend{std::make_shared<IDriverApi>(), nullptr}; });
    DriverBackends::Register("broken", []() -> DriverBackend { throw std::runtime_error("no"); });
    const struct {
        std::optional<std::string> selection;
        std::string text;
    } cases[] = {
        {std::nullopt, "No driver back end is set. Write sim (simulated units) or libusb (real units) into " +
                           RegistryPath().string() + ", or set TESSARO_DRIVER."},
        {"unknown", "The driver back end \"unknown\" that TESSARO_DRIVER names is unknown: set it to "
                    "broken or old or sim."},
        {"old", "The driver back end \"old\" does not support driver API 5.8."},
        {"broken", "The driver back end \"broken\" cannot be loaded: no"}};
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.selection.value_or("nothing selected"));
        environment.Set("TESSARO_DRIVER", entry.selection);
        // One log capture serves all the cases, so the check is on the increase: exactly one new
        // line with this text per failed construction.
        const std::size_t before = log.LinesWith(entry.text).size();
        try {
            MakeManager();
            ADD_FAILURE() << "no exception";
        } catch (const DriverMissingError& error) {
            EXPECT_EQ(error.what(), entry.text);
        }
        EXPECT_EQ(log.LinesWith(entry.text).size(), before + 1);
    }
    // Looks at everything logged by the four cases together.
    EXPECT_TRUE(log.LinesWith(".dll").empty());
    EXPECT_TRUE(log.LinesWith("installer").empty());
    // Both names would otherwise show up in the list of known back ends that later tests get to
    // see.
    DriverBackends::Unregister("old");
    DriverBackends::Unregister("broken");
}

// What the text says to do is what selects a back end.
TEST_F(TUSBDeviceManagerTest, TheFileTheMissingDriverTextNamesSelectsTheBackend)
{
    environment.Set("TESSARO_DRIVER", std::nullopt);
    std::string text;
    try {
        MakeManager();
    } catch (const DriverMissingError& error) {
        text = error.what();
    }
    // Cuts the path out of the sentence. " into " has six characters, so the path begins at start
    // + 6 and runs up to ", or set ". If " into " is missing, start is npos and the assertion
    // stops the test before substr() can throw.
    const std::size_t start = text.find(" into ");
    const std::size_t end = text.find(", or set ");
    ASSERT_LT(start, end) << text;
    const std::filesystem::path named = text.substr(start + 6, end - start - 6);
    std::filesystem::create_directories(named.parent_path());
    // The temporary stream is closed at the end of this statement, so the content is on file
    // before the manager reads it. The comment line and the blanks around the name must not
    // disturb the lookup.
    std::ofstream(named) << "# driver back end\n  sim  \n";
    EXPECT_NO_THROW(MakeManager());
}

// Both units are plugged before the manager exists, so the set comes from its first listing and no
// arrival is involved.
TEST_F(TUSBDeviceManagerTest, EnumeratesListedProductsWithTheirSerials)
{
    sim->AddUnit(Unit("TS2", "two"));
    sim->AddUnit(Unit("TSOctavo", "octavo"));  // not in the product list
    sim->Plug("two");
    sim->Plug("octavo");
    auto manager = MakeManager();
    const auto devices = manager->GetDevices();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(devices.begin()->pid, 0xE502);
    EXPECT_EQ(devices.begin()->serial, "two");
    EXPECT_EQ(devices.begin()->uid, *sim->DeviceInstanceId("two", 0xE502));
    // Audio and DFU are offered although the product entry says InterfaceKind::None; a bulk
    // interface is not.
    EXPECT_TRUE(manager->GetAudioInterface(*devices.begin()));
    EXPECT_TRUE(manager->GetDfuInterface(*devices.begin()));
    EXPECT_FALSE(manager->GetBulkInterface(*devices.begin()));
    const auto leftOut = log.LinesWith("Unit left out, its model is not supported: ");
    ASSERT_EQ(leftOut.size(), 1u);
    // The log line carries the serial in capitals behind a backslash, unlike the "octavo" given to
    // the unit.
    EXPECT_NE(leftOut[0].find("\\OCTAVO"), std::string::npos) << leftOut[0];
}

TEST_F(TUSBDeviceManagerTest, ArrivalAndRemovalReachTheListenersAndReleaseTheUnit)
{
    sim->AddUnit(Unit("TSLoft", "loft"));
    Testing::ConnectionRecorder listener;
    auto manager = MakeManager();
    manager->AddListener(&listener);

    sim->Plug("loft");
    auto events = listener.WaitFor(1);
    EXPECT_TRUE(events[0].second);
    EXPECT_EQ(events[0].first.serial, "loft");
    EXPECT_TRUE(manager->IsConnected(events[0].first));
    auto audio = manager->GetAudioInterface(events[0].first);
    ASSERT_TRUE(audio);
    EXPECT_EQ(manager->GetAudioInterface(events[0].first), audio);  // an open interface is reused
    // Lets go of the test's own reference before the unplug, so that it cannot keep the interface
    // alive until the handles are counted.
    audio.reset();

    sim->Unplug("loft");
    sim->AddUnit(Unit("TS2", "sentinel"));
    sim->Plug("sentinel");  // its arrival comes after the removal has been handled
    // Three events by now: the arrival of loft, its removal, and the arrival of the sentinel.
    events = listener.WaitFor(3);
    EXPECT_FALSE(events[1].second);
    EXPECT_EQ(events[1].first.uid, events[0].first.uid);
    EXPECT_FALSE(manager->IsConnected(events[0].first));
    EXPECT_EQ(sim->OpenHandleCount(), 1u);  // the sentinel's own
}

TEST_F(TUSBDeviceManagerTest, ArrivalWaitsBrieflyForTheDriverListing)
{
    sim->AddUnit(Unit("TS2", "late"));
    sim->AddUnit(Unit("TS2", "never"));
    sim->AddUnit(Unit("TS2", "next"));
    Testing::ConnectionRecorder listener;
    auto manager = MakeManager();
    manager->AddListener(&listener);

    // Three late listings stay below the ten attempts an arrival makes, so the unit is still
    // announced.
    sim->DelayListing(3);
    sim->Plug("late");
    EXPECT_EQ(listener.WaitFor(1)[0].first.serial, "late");

    // Ten late listings use up all the attempts for "never"; the delay is then spent and "next" is
    // found.
    sim->DelayListing(TUSBDeviceManager::ArrivalListingAttempts);
    sim->Plug("never");
    sim->Plug("next");
    const auto events = listener.WaitFor(2);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].first.serial, "next");  // the unlisted unit was not announced
    EXPECT_EQ(log.LinesWith("arrived but the driver does not list it").size(), 1u);
}

TEST_F(TUSBDeviceManagerTest, DfuRunsThroughTheDriverProcedure)
{
    sim->AddUnit(Unit("TSLoft", "loft"));
    sim->Plug("loft");
    auto manager = MakeManager();
    const UniqueDeviceIdentifier unit = *manager->GetDevices().begin();
    DfuProgress progress;
    // Without a selected unit there is nothing to ask the driver about.
    EXPECT_EQ(manager->GetDfuStatus(progress), DeviceStatus::InvalidDevice);
    ASSERT_EQ(manager->SelectDfuDevice(unit), DeviceStatus::Success);

    const Velmara::Testing::TempFolder folder;
    const std::string image = folder.WriteFile("tusb_image.bin", "firmware");
    auto dfu = manager->GetDfuInterface(unit);
    ASSERT_TRUE(dfu);
    ASSERT_EQ(dfu->SetImageFile(image), DeviceStatus::Success);
    ASSERT_EQ(manager->StartDfuDownload(0, false), DeviceStatus::Success);
    ASSERT_EQ(manager->GetDfuStatus(progress), DeviceStatus::Success);
    EXPECT_EQ(progress.state, DfuState::Initializing);
    // The size of the image file: "firmware" has eight characters.
    EXPECT_EQ(progress.total, 8u);
    EXPECT_EQ(manager->SelectDfuDevice(unit), DeviceStatus::GenericFailure);  // busy

    sim->FailDfu(0xEE000003);
    // The driver's failure comes back twice, as the translated return status and as the Failed
    // state in the progress.
    EXPECT_EQ(manager->GetDfuStatus(progress), DeviceStatus::Timeout);
    EXPECT_EQ(progress.state, DfuState::Failed);
    // A failed run still has to be ended; passing true also gives up the selection.
    EXPECT_EQ(manager->EndDfu(true), DeviceStatus::Success);
    EXPECT_FALSE(manager->IsDfuDeviceSelected());
}

}  // namespace
}  // namespace Velmara::USB
