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

#include <filesystem>
#include <fstream>

namespace Velmara::USB {
namespace {

Velmara::Simulator::SimUnit Unit(const std::string& model, const std::string& serial)
{
    Velmara::Simulator::SimUnit unit;
    unit.model = model;
    unit.serial = serial;
    return unit;
}

const std::vector<ProductEntry> Products{{0xE502, "", InterfaceKind::None},
                                         {0xE504, "", InterfaceKind::None}};

class TUSBDeviceManagerTest : public ::testing::Test {
protected:
    TUSBDeviceManagerTest()
    {
        environment.Set("TESSARO_DRIVER", "sim");
        Velmara::Simulator::RegisterSimulatorBackend(sim);
    }
    ~TUSBDeviceManagerTest() override { DriverBackends::Unregister("sim"); }

    std::unique_ptr<TUSBDeviceManager> MakeManager()
    {
        return std::make_unique<TUSBDeviceManager>(DeviceManagerType::DriverApi, Products, L"", clock);
    }

    Velmara::Testing::LogCapture log{"init", "usb"};
    Velmara::Testing::ScopedEnvironment environment;
    std::shared_ptr<Velmara::Simulator::Simulator> sim = std::make_shared<Velmara::Simulator::Simulator>();
    std::shared_ptr<USB::Testing::SteppedPollClock> clock =
        std::make_shared<USB::Testing::SteppedPollClock>(true);
};

TEST_F(TUSBDeviceManagerTest, MissingOrUnusableDriverThrowsWithItsLogText)
{
    DriverBackends::Register("old", [] { return DriverBackend{std::make_shared<IDriverApi>(), nullptr}; });
    DriverBackends::Register("broken", []() -> DriverBackend { throw std::runtime_error("no"); });
    const struct {
        std::optional<std::string> selection;
        const char* logText;
    } cases[] = {{std::nullopt, "Could not find the driver .dll"},
                 {"unknown", "Could not find the driver .dll"},
                 {"old", "Driver Api version doesn't match"},
                 {"broken", "Error loading the thesycon dll"}};
    for (const auto& entry : cases) {
        environment.Set("TESSARO_DRIVER", entry.selection);
        const std::size_t before = log.LinesWith(entry.logText).size();
        try {
            MakeManager();
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), TUSBDeviceManager::DriverMissingText);
        }
        EXPECT_EQ(log.LinesWith(entry.logText).size(), before + 1) << entry.logText;
    }
    DriverBackends::Unregister("old");
    DriverBackends::Unregister("broken");
}

TEST_F(TUSBDeviceManagerTest, RegistryFileSelectsTheBackend)
{
    environment.Set("TESSARO_DRIVER", std::nullopt);
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    const auto folder = std::filesystem::path(home) / ".config" / "Velmara" / "TessaroCenter";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "driver.conf") << "# driver back end\n  sim  \n";
    EXPECT_NO_THROW(MakeManager());
}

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
    EXPECT_TRUE(manager->GetAudioInterface(*devices.begin()));
    EXPECT_TRUE(manager->GetDfuInterface(*devices.begin()));
    EXPECT_FALSE(manager->GetBulkInterface(*devices.begin()));
    const auto leftOut = log.LinesWith("Unit left out, its model is not supported: ");
    ASSERT_EQ(leftOut.size(), 1u);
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
    audio.reset();

    sim->Unplug("loft");
    sim->AddUnit(Unit("TS2", "sentinel"));
    sim->Plug("sentinel");  // its arrival comes after the removal has been handled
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

    sim->DelayListing(3);
    sim->Plug("late");
    EXPECT_EQ(listener.WaitFor(1)[0].first.serial, "late");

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
    EXPECT_EQ(progress.total, 8u);
    EXPECT_EQ(manager->SelectDfuDevice(unit), DeviceStatus::GenericFailure);  // busy

    sim->FailDfu(0xEE000003);
    EXPECT_EQ(manager->GetDfuStatus(progress), DeviceStatus::Timeout);
    EXPECT_EQ(progress.state, DfuState::Failed);
    EXPECT_EQ(manager->EndDfu(true), DeviceStatus::Success);
    EXPECT_FALSE(manager->IsDfuDeviceSelected());
}

}  // namespace
}  // namespace Velmara::USB
