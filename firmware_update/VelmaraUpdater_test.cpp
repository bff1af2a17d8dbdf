#include "firmware_update/VelmaraUpdater.h"

#include "firmware_update/DfuUpdater.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "firmware_update/testing/ScriptedDfuDeviceManager.h"
#include "firmware_update/testing/ZipWriter.h"
#include "simulator/src/SimBackend.h"
#include "simulator/src/Simulator.h"
#include "velmarausblib/src/driverapi/TUSBDeviceManager.h"
#include "velmarausblib/src/testing/ConnectionRecorder.h"
#include "velmarausblib/src/testing/SteppedPollClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace Velmara::FwUpdate {
namespace {

namespace fs = std::filesystem;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Testing::ZipEntry;

const std::vector<USB::ProductEntry> Products{{0xE504, "", USB::InterfaceKind::None}};

// Prevented and allowed are counted apart, so a test can tell that a run ended its keep-awake
// exactly once.
struct RecordingKeepAwake : IKeepAwake {
    void Prevent() override { ++prevented; }
    void Allow() override { ++allowed; }
    int prevented = 0;
    int allowed = 0;
};

// Both lists grow together, so the same index gives the fraction and the overall of one call.
struct ProgressRecorder : Progression::Listener {
    void OnProgress(UpdateStatus, std::uint32_t, const PackageEntry&, std::size_t, float fraction,
                    float overall) override
    {
        fractions.push_back(fraction);
        overalls.push_back(overall);
    }
    std::vector<float> fractions;
    std::vector<float> overalls;
};

// Waits until the recorder heard the unit with the uid come (true) or go (false), after the changes
// it already heard of.
bool WaitForChange(USB::Testing::ConnectionRecorder& recorder, std::size_t& seen, const std::string& uid,
                   bool connected)
{
    while (true) {
        const auto changes = recorder.WaitFor(seen + 1);
        // Fewer changes than asked for means the wait ended without a new one; the caller gets
        // false rather than an endless loop.
        if (changes.size() <= seen)
            return false;
        // The counter belongs to the caller and also moves past changes of other units, so a
        // second call continues where the first stopped and cannot match an old event.
        const auto& [unit, came] = changes[seen++];
        if (unit.uid == uid && came == connected)
            return true;
    }
}

// Simulated units behind the driver API; the updater's sleeps move the simulator's clock.
class VelmaraUpdaterSimTest : public ::testing::Test {
protected:
    VelmaraUpdaterSimTest()
    {
        environment.Set("TESSARO_DRIVER", "sim");
        // Package extraction then lands in the test's own folder, where leftovers can be counted
        // without meeting those of other processes.
        environment.Set("TMPDIR", temporary);
        Simulator::RegisterSimulatorBackend(sim);
        // Two units of one model, so that a test can show the update going to the one it named.
        for (const char* serial : {"a", "b"}) {
            Simulator::SimUnit unit;
            unit.model = "TSLoft";
            unit.serial = serial;
            sim->AddUnit(unit);
            sim->Plug(serial);
        }
        progression.AddListener(&progress);
        updater.SetDriverInterfaceId(L"{driver}");
    }
    ~VelmaraUpdaterSimTest() override
    {
        progression.RemoveListener(&progress);
        USB::DriverBackends::Unregister("sim");
    }

    std::unique_ptr<USB::IDeviceManager> MakeManager(const USB::DeviceManagerSettings&)
    {
        ++managersMade;
        return std::make_unique<USB::TUSBDeviceManager>(USB::DeviceManagerType::DriverApi, Products, L"",
                                                        pollClock);
    }

    VelmaraUpdater::Services MakeServices()
    {
        VelmaraUpdater::Services services;
        services.sleep = [this](std::chrono::milliseconds duration) {
            // onSleep is looked up at each call, so a test may set it after the updater was built.
            // It runs before the clock moves, so a failure it injects is in place when the
            // simulated time advances.
            if (onSleep)
                onSleep(duration);
            clock->Advance(duration);
        };
        services.keepAwake = keepAwake;
        services.deviceManagers = [this](const USB::DeviceManagerSettings& settings) {
            return MakeManager(settings);
        };
        return services;
    }

    std::string Package(const std::vector<ZipEntry>& entries)
    {
        return Testing::WriteZip(folder / "fw.zip", entries);
    }

    // Both images are of kind FW and 3200 bytes long, so each weighs 3 * 2000 = 6000 and finishing
    // the first brings the overall to 0.5.
    std::string TwoImagePackage()
    {
        return Package({{"info.json", R"({"version_number": "2.0", "images": [
                            {"image_num": 1, "file_name": "one.bin", "kind": "FW"},
                            {"image_num": 2, "file_name": "two.bin", "kind": "FW"}]})"},
                        {"one.bin", std::string(3200, '1')},
                        {"two.bin", std::string(3200, '2')}});
    }

    // The uid stays empty, so the serial alone has to identify the unit.
    USB::UniqueDeviceIdentifier Unit(const std::string& serial)
    {
        return {USB::FamilyVendorId, 0xE504, "", serial};
    }

    // The entries a package reading made and left in the test's own temporary folder.
    std::size_t ExtractionFolders() const
    {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(temporary), fs::directory_iterator()));
    }

    Velmara::Testing::LogCapture log{"usb", "usb.update", "update.readinfo"};
    Velmara::Testing::ScopedEnvironment environment;
    Velmara::Testing::TempFolder folder;
    const std::string temporary = folder.MakeFolder("tmp");
    std::shared_ptr<Simulator::ManualSimClock> clock = std::make_shared<Simulator::ManualSimClock>();
    std::shared_ptr<Simulator::Simulator> sim = std::make_shared<Simulator::Simulator>(clock);
    std::shared_ptr<USB::Testing::SteppedPollClock> pollClock =
        std::make_shared<USB::Testing::SteppedPollClock>(true);
    std::shared_ptr<RecordingKeepAwake> keepAwake = std::make_shared<RecordingKeepAwake>();
    std::function<void(std::chrono::milliseconds)> onSleep;
    int managersMade = 0;
    Progression progression;
    ProgressRecorder progress;
    // Must stay below the clock, the keep-awake and the progression: MakeServices copies the
    // keep-awake pointer while this member is built, and the updater holds a reference to the
    // progression. Being last, it is also destroyed first.
    VelmaraUpdater updater{progression, MakeServices()};
};

TEST_F(VelmaraUpdaterSimTest, PackageIsWrittenWithProgressRisingToOne)
{
    const std::size_t folders = ExtractionFolders();
    EXPECT_EQ(updater.Update(Unit("b"), TwoImagePackage(), nullptr), Success) << log.Text();
    EXPECT_EQ(sim->DfuTarget(), "b");  // the unit asked for, not the first of its model
    EXPECT_EQ(managersMade, 1);
    ASSERT_FALSE(progress.overalls.empty());
    EXPECT_FLOAT_EQ(progress.overalls.back(), 1.0f);
    for (std::size_t i = 0; i < progress.overalls.size(); ++i) {
        EXPECT_LE(progress.fractions[i], 1.0f);
        EXPECT_LE(progress.overalls[i], 1.0f);
        // This holds across the change of image because an unknown status keeps the previous
        // overall instead of starting again from zero.
        if (i > 0) {
            EXPECT_GE(progress.overalls[i], progress.overalls[i - 1]) << i;
        }
    }
    EXPECT_EQ(updater.GetStatusText(), "");
    EXPECT_EQ(keepAwake->prevented, 1);
    EXPECT_EQ(keepAwake->allowed, 1);
    EXPECT_EQ(ExtractionFolders(), folders);
}

TEST_F(VelmaraUpdaterSimTest, StalledUnitAbortsAfterThirtySeconds)
{
    // The updater's time runs, the unit's does not: it stays in its first state.
    VelmaraUpdater::Services services = MakeServices();
    std::chrono::milliseconds waited{0};
    // Replaces the fixture's sleep with one that only adds up the time, so the simulated clock
    // stands still while the updater believes it is waiting.
    services.sleep = [&](std::chrono::milliseconds duration) { waited += duration; };
    VelmaraUpdater stalled(progression, services);
    stalled.SetDriverInterfaceId(L"{driver}");
    const std::size_t folders = ExtractionFolders();
    EXPECT_EQ(stalled.Update(Unit("a"), TwoImagePackage(), nullptr), UpdateError);
    EXPECT_EQ(log.LinesWith("The device is blocked in \"Initializing\" during more than 30 seconds").size(),
              1u);
    // The updater has to give up by its own count of slept time; the sum shows that it did not
    // stop before the limit.
    EXPECT_GE(waited, DFUUpdater::StallLimit);
    EXPECT_EQ(ExtractionFolders(), folders);
    EXPECT_EQ(keepAwake->allowed, 1);
}

TEST_F(VelmaraUpdaterSimTest, FailedTransferEndsTheUpdateWithoutRetry)
{
    // Fails the transfer at each sleep of the updater, the first poll included.
    onSleep = [this](std::chrono::milliseconds) { sim->FailDfu(0xEE000003); };
    const std::size_t folders = ExtractionFolders();
    EXPECT_EQ(updater.Update(Unit("a"), TwoImagePackage(), nullptr), UpdateError);
    EXPECT_EQ(log.LinesWith("Firmware download failed for device ").size(), 1u);
    // Retries are off by default, so WriteImage returns the first error and the second image is
    // not tried.
    EXPECT_TRUE(log.LinesWith("[RETRY]").empty());
    EXPECT_EQ(ExtractionFolders(), folders);
}

TEST_F(VelmaraUpdaterSimTest, RetryAfterReplugWritesTheImageAgain)
{
    // The updater borrows this test's manager, so the test can listen on it for the unit going and
    // coming back.
    USB::Testing::ConnectionRecorder connections;
    auto manager = MakeManager({});
    manager->AddListener(&connections);
    bool failed = false;
    bool replugged = false;
    std::size_t seen = 0;
    onSleep = [&](std::chrono::milliseconds duration) {
        // Fails only the first poll; the flag lets the second attempt and the second image run
        // through.
        if (!failed && duration == DFUUpdater::PollInterval) {
            failed = true;
            sim->FailDfu(0xEE000003);
        } else if (duration == VelmaraUpdater::RetryPause) {
            sim->Unplug("a");
            // The unplugging has to be heard before the unit is plugged in again, and its return
            // before the sleep ends. WriteImage checks the connection right after the pause and
            // would give up on a unit that was not back yet.
            replugged = WaitForChange(connections, seen, *sim->DeviceInstanceId("a", 0xE504), false);
            sim->Plug("a");
            replugged = replugged &&
                        WaitForChange(connections, seen, *sim->DeviceInstanceId("a", 0xE504), true);
        }
    };
    updater.SetRetry(true);
    EXPECT_EQ(updater.Update(Unit("a"), TwoImagePackage(), manager.get()), Success) << log.Text();
    // The log shows the counter before it is lowered: the default count of 5 plus 1.
    EXPECT_EQ(
        log.LinesWith("[RETRY] failed to install image one.bin. Number of attempts remaining: 6").size(), 1u);
    EXPECT_TRUE(replugged);
    EXPECT_EQ(sim->DfuTarget(), "a");
}

TEST_F(VelmaraUpdaterSimTest, UnitWithoutSerialOrUidOrAbsentIsNotWritten)
{
    for (const USB::UniqueDeviceIdentifier& unit : {Unit(""), Unit("gone")}) {
        EXPECT_EQ(updater.Update(unit, TwoImagePackage(), nullptr), UpdaterSetupError);
        EXPECT_EQ(sim->DfuTarget(), "");
    }
    // Each of the two runs allows sleep again, although neither got as far as writing an image.
    EXPECT_EQ(keepAwake->allowed, 2);
}

TEST_F(VelmaraUpdaterSimTest, TraversingPackageNeverReachesTheDfuEngine)
{
    const std::string traversing =
        Testing::WriteZip(folder / "bad.zip",
                          {{"info.json", R"({"images": [{"file_name": "../one.bin"}]})"}, {"one.bin", "x"}});
    // Reading the package fails inside Update before RunUpdaters starts, so no device manager is
    // made and no unit is touched.
    EXPECT_EQ(updater.Update(Unit("a"), traversing, nullptr), InvalidDescriptionFile);
    EXPECT_EQ(sim->DfuTarget(), "");
    EXPECT_EQ(managersMade, 0);
}

// Updater-level paths on a scripted device manager.
class VelmaraUpdaterScriptedTest : public ::testing::Test {
protected:
    VelmaraUpdaterScriptedTest()
    {
        manager.Connect(unit);
        // By default each image finishes; tests that need a failure script another status over
        // this one.
        manager.ScriptStatus({Testing::ScriptedDfuDeviceManager::State(USB::DfuState::Finished)});
        services.sleep = [](std::chrono::milliseconds) {};
        services.keepAwake = keepAwake;
    }

    Velmara::Testing::LogCapture log{"usb", "usb.update", "update.readinfo"};
    Velmara::Testing::TempFolder folder;
    USB::UniqueDeviceIdentifier unit{USB::FamilyVendorId, 0xE504, "uid", "serial"};
    Testing::ScriptedDfuDeviceManager manager;
    std::shared_ptr<RecordingKeepAwake> keepAwake = std::make_shared<RecordingKeepAwake>();
    // Kept apart from any updater, so a test can change a service first and then build its own
    // updater with it.
    VelmaraUpdater::Services services;
    Progression progression;
};

// Images a and b share the default method and therefore one setup. For c the method differs, the
// DFU updater is torn down, the hook runs and creating the new updater throws, which
// PrepareUpdater turns into UpdateError.
TEST_F(VelmaraUpdaterScriptedTest, MethodWithoutUpdaterEndsTheRunAfterTheSharedDfuUpdater)
{
    const std::string zip = Testing::WriteZip(
        folder / "fw.zip",
        {{"info.json", R"({"images": [{"image_num": 0, "file_name": "a"}, {"image_num": 1, "file_name": "b"},
                                     {"image_num": 2, "file_name": "c", "method": "rkupdate"}]})"},
         {"a", std::string(1000, 'a')},
         {"b", std::string(1000, 'b')},
         {"c", std::string(1000, 'c')}});
    VelmaraUpdater updater(progression, services);
    int setups = 0;
    updater.SetBeforeSetupHook([&](const UpdaterSetupContext&, std::int32_t, const ImageInfo&) { ++setups; });
    EXPECT_EQ(updater.Update(unit, zip, &manager), UpdateError);
    EXPECT_EQ(setups, 2);  // the DFU updater once, then the failed rkupdate one
    EXPECT_EQ(
        log.LinesWith("Failed to initialize an updater for image 3 (c) : Unknown Updater type to construct.")
            .size(),
        1u);
    // The unit is released although the last image was never written.
    EXPECT_THAT(manager.Calls(), ElementsAre("select serial", "load a", "start 0", "end keep", "load b",
                                             "start 1", "end keep", "end release"));
    EXPECT_EQ(keepAwake->allowed, 1);
}

// How a run of two images ends early: the first image fails, or an error escapes before the second.
struct EarlyEndCase {
    const char* name;
    USB::DfuState firstImageEnds;
    bool throwBeforeSecond;
    std::vector<std::string> calls;
};

// Takes the scripted fixture and runs it once for each EarlyEndCase.
class RunEndTest : public VelmaraUpdaterScriptedTest, public ::testing::WithParamInterface<EarlyEndCase> {};

TEST_P(RunEndTest, ReleasesTheUnitEndsTheKeepAwakeAndRemovesTheExtraction)
{
    const EarlyEndCase& c = GetParam();
    Velmara::Testing::ScopedEnvironment environment;
    const std::string temporary = folder.MakeFolder("tmp");
    environment.Set("TMPDIR", temporary);
    const std::string zip = Testing::WriteZip(
        folder / "fw.zip",
        {{"info.json", R"({"images": [{"image_num": 0, "file_name": "a"}, {"image_num": 1, "file_name": "b",
                                      "method": "rkupdate"}]})"},
         {"a", std::string(1000, 'a')},
         {"b", std::string(1000, 'b')}});
    manager.ScriptStatus({Testing::ScriptedDfuDeviceManager::State(c.firstImageEnds)});
    VelmaraUpdater updater(progression, services);
    // The method in force is -1 until the first setup, so the condition lets the first image pass
    // and throws ahead of the second. PrepareUpdater catches only errors from creating the
    // updater, so this one travels through RunUpdaters to the caller.
    updater.SetBeforeSetupHook([&](const UpdaterSetupContext&, std::int32_t current, const ImageInfo&) {
        if (c.throwBeforeSecond && current != -1)
            throw std::runtime_error("hook failed");
    });
    if (c.throwBeforeSecond)
        EXPECT_THROW(updater.Update(unit, zip, &manager), std::runtime_error);
    else
        EXPECT_EQ(updater.Update(unit, zip, &manager), UpdateError);
    // The expected calls are the same for an error code and for an exception, since both ways out
    // go through EndRun.
    EXPECT_EQ(manager.Calls(), c.calls);
    EXPECT_FALSE(manager.IsDfuDeviceSelected());
    EXPECT_EQ(keepAwake->prevented, 1);
    EXPECT_EQ(keepAwake->allowed, 1);
    // The extraction folder has to be gone by the time Update returns or throws.
    EXPECT_TRUE(fs::is_empty(temporary));
    EXPECT_EQ(updater.GetStatusText(), "");
}

// Both cases stop with the first image loaded and its selection kept; the closing release is
// therefore the step under test. The last argument names the test runs after the cases.
INSTANTIATE_TEST_SUITE_P(
    Paths, RunEndTest,
    ::testing::Values(EarlyEndCase{"FailedFirstImage",
                                   USB::DfuState::Failed,
                                   false,
                                   {"select serial", "load a", "start 0", "end keep", "end release"}},
                      EarlyEndCase{"ErrorBeforeTheSecondImage",
                                   USB::DfuState::Finished,
                                   true,
                                   {"select serial", "load a", "start 0", "end keep", "end release"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(VelmaraUpdaterScriptedTest, UnpluggedUnitIsNotRetried)
{
    const std::string zip = Testing::WriteZip(
        folder / "fw.zip",
        {{"info.json", R"({"images": [{"file_name": "a"}]})"}, {"a", std::string(1000, 'a')}});
    manager.ScriptStatus({Testing::ScriptedDfuDeviceManager::State(USB::DfuState::Failed)});
    services.sleep = [this](std::chrono::milliseconds duration) {
        // The sleep function also serves the status polls, so comparing with RetryPause picks out
        // the wait between two attempts. The unit is gone when the connection is checked right
        // after it.
        if (duration == VelmaraUpdater::RetryPause)
            manager.Disconnect(unit);
    };
    VelmaraUpdater updater(progression, services);
    updater.SetRetry(true);
    EXPECT_EQ(updater.Update(unit, zip, &manager), UpdateError);
    EXPECT_EQ(log.LinesWith("[RETRY] failed to install image a. Number of attempts remaining: 0").size(), 1u);
    // A single line shows that the counter went straight to 0 instead of running down from 6.
    EXPECT_EQ(log.LinesWith("[RETRY]").size(), 1u);
}

TEST_F(VelmaraUpdaterScriptedTest, RetriesAreBoundedWhileTheUnitStays)
{
    const std::string zip = Testing::WriteZip(
        folder / "fw.zip",
        {{"info.json", R"({"images": [{"file_name": "a"}]})"}, {"a", std::string(1000, 'a')}});
    manager.ScriptStatus({Testing::ScriptedDfuDeviceManager::State(USB::DfuState::Failed)});
    VelmaraUpdater updater(progression, services);
    updater.SetRetry(true);
    EXPECT_EQ(updater.Update(unit, zip, &manager), UpdateError);
    const auto calls = manager.Calls();
    // The count runs from 6 to 0 inclusive, which makes seven writes: the default 5 plus 2.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "start 1 last"), VelmaraUpdater::DefaultRetryCount + 2);
    EXPECT_EQ(log.LinesWith("Number of attempts remaining: 6").size(), 1u);
    EXPECT_EQ(log.LinesWith("Number of attempts remaining: 0").size(), 1u);
}

TEST_F(VelmaraUpdaterScriptedTest, UpdateFilesWritesRawImagesInOrder)
{
    VelmaraUpdater updater(progression, services);
    const std::vector<std::string> files{folder.WriteFile("x.bin", "x"), folder.WriteFile("y.bin", "y")};
    EXPECT_EQ(updater.UpdateFiles(0xE504, unit, {}, &manager), Success);
    // With no files the loop body does not run, so the unit is located but not selected.
    EXPECT_TRUE(manager.Calls().empty());
    EXPECT_EQ(updater.UpdateFiles(0xE504, unit, files, &manager), Success);
    // The unit is selected once and kept after x.bin; only the write flagged as last releases it.
    EXPECT_THAT(manager.Calls(), ElementsAre("select serial", "load x.bin", "start 0", "end keep",
                                             "load y.bin", "start 1 last", "end release"));
    // UpdateFiles leaves the keep-awake service alone, unlike Update.
    EXPECT_EQ(keepAwake->prevented, 0);
}

TEST(FindDeviceTest, MatchesTheSerialOrUidAmongUnitsOfOneModel)
{
    Velmara::Testing::LogCapture log{"usb"};
    Testing::ScriptedDfuDeviceManager manager;
    USB::UniqueDeviceIdentifier found;
    const USB::UniqueDeviceIdentifier first{USB::FamilyVendorId, 0xE504, "uid-a", "a"};
    const USB::UniqueDeviceIdentifier second{USB::FamilyVendorId, 0xE504, "uid-b", "b"};
    EXPECT_EQ(FindDevice(second, found, manager), DeviceNotFound);  // no units
    manager.Connect(first);
    manager.Connect(second);
    // Serials match regardless of case: the unit is connected as "b". The result is the connected
    // unit's full identifier, with the uid that the request lacked.
    EXPECT_EQ(FindDevice({USB::FamilyVendorId, 0xE504, "", "B"}, found, manager), Success);
    EXPECT_EQ(found.uid, "uid-b");
    EXPECT_EQ(FindDevice({USB::FamilyVendorId, 0xE504, "uid-b", ""}, found, manager), Success);
    EXPECT_EQ(found.serial, "b");
    // Two empty identifiers must not match the first unit of the model, or an update could go to
    // the wrong one.
    EXPECT_EQ(FindDevice({USB::FamilyVendorId, 0xE504, "", ""}, found, manager), DeviceNotFound);
    // The serial exists but under another product id, so a match needs both.
    EXPECT_EQ(FindDevice({USB::FamilyVendorId, 0xE502, "", "b"}, found, manager), DeviceNotFound);
}

TEST(DeviceManagerForUpdateTest, MethodAndDriverIdentifierChooseTheBackEnd)
{
    Velmara::Testing::LogCapture log{"usb"};
    std::vector<USB::DeviceManagerSettings> made;
    // Returns no manager and only keeps the settings, which are all this test looks at.
    const DeviceManagerFactory factory = [&](const USB::DeviceManagerSettings& settings) {
        made.push_back(settings);
        return std::unique_ptr<USB::IDeviceManager>();
    };
    CreateDeviceManagerForUpdate(0xE504, MethodDfu, L"", factory);
    CreateDeviceManagerForUpdate(0xE504, MethodDfu, L"{id}", factory);
    // This method gets the Libusb type even with a driver identifier present; for DFU the
    // identifier decides.
    CreateDeviceManagerForUpdate(0xE504, MethodRkUpdate, L"{id}", factory);
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[0].type, USB::DeviceManagerType::Libusb);
    EXPECT_EQ(made[1].type, USB::DeviceManagerType::DriverApi);
    EXPECT_EQ(made[2].type, USB::DeviceManagerType::Libusb);
    EXPECT_FALSE(made[2].vendorFilter);
    // 58628 is 0xE504 in decimal. Two lines for three calls: the third call, with the other
    // method, does not log this text.
    EXPECT_EQ(log.LinesWith("DFUUpdater Init with PID 58628 in mode  DFU.").size(), 2u);

    const DeviceManagerFactory failing =
        [](const USB::DeviceManagerSettings&) -> std::unique_ptr<USB::IDeviceManager> {
        throw std::runtime_error("no libusb");
    };
    // A factory error is logged and still reaches the caller as an exception.
    EXPECT_THROW(CreateDeviceManagerForUpdate(0xE504, MethodDfu, L"", failing), std::runtime_error);
    EXPECT_EQ(log.LinesWith("DeviceManager failed to be init: no libusb").size(), 1u);
}

}  // namespace
}  // namespace Velmara::FwUpdate
