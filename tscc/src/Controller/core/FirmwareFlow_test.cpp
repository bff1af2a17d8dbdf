#include "tscc/src/Controller/core/FirmwareFlow.h"

#include "UpdateManager/src/testing/UpdateServerFixture.h"
#include "basictools/testing/Inbox.h"
#include "firmware_update/testing/ZipWriter.h"
#include "simulator/src/SimClock.h"
#include "tscc/src/Controller/core/testing/SimulatedControllerTest.h"
#include "tscc/src/StateControllers/testing/ManualGuiTimers.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <future>
#include <iterator>
#include <ostream>
#include <thread>
#include <vector>

namespace Velmara::Tessaro {
namespace {

using Testing::SimulatedControllerTest;
using UpdateManager::ProductState;

// A firmware image: the unit takes its first two bytes (low byte first) as its release.
std::string Image(std::uint16_t release)
{
    std::string image(6400, '\x5A');
    image[0] = static_cast<char>(release & 0xFF);
    image[1] = static_cast<char>(release >> 8);
    return image;
}

std::string Package(std::uint16_t release)
{
    return FwUpdate::Testing::ZipBytes(
        {{"info.json",
          R"({"version_number": "1.3.0", "images": [{"image_num": 1, "file_name": "fw.bin", "kind": "FW"}]})"},
         {"fw.bin", Image(release)}});
}

// The check thread's pause: each pass ends here and waits until the test lets the next one go (or
// the flow stops).
class SteppedPauses {
public:
    void Pause()
    {
        std::unique_lock lock(mMutex);
        const int pass = ++mPasses;
        mChanged.notify_all();
        mChanged.wait(lock, [&] { return mReleased || mAllowed >= pass; });
    }
    // Waits until count passes have ended.
    bool WaitForPasses(int count)
    {
        std::unique_lock lock(mMutex);
        return mChanged.wait_for(lock, ::Velmara::Testing::kPatience, [&] { return mPasses >= count; });
    }
    // Lets one more pass run and waits for its end.
    bool Step()
    {
        int next = 0;
        {
            std::lock_guard lock(mMutex);
            next = ++mAllowed + 1;
            mChanged.notify_all();
        }
        return WaitForPasses(next);
    }
    void Release()
    {
        std::lock_guard lock(mMutex);
        mReleased = true;
        mChanged.notify_all();
    }

private:
    std::mutex mMutex;
    std::condition_variable mChanged;
    int mPasses = 0;
    int mAllowed = 0;
    bool mReleased = false;
};

// A TSLoft unit at firmware 1.2.0 and an update server that offers 1.3.0; the simulator's clock
// moves only when the firmware updater waits.
class FirmwareFlowTest : public SimulatedControllerTest {
protected:
    FirmwareFlowTest()
    {
        USB::DriverBackends::Unregister("sim");
        mSim = std::make_shared<Simulator::Simulator>(mClock);
        Simulator::RegisterSimulatorBackend(mSim);
        Simulator::SimUnit unit;
        unit.model = "TSLoft";
        unit.serial = "loft";
        unit.release = 0x0120;
        EXPECT_TRUE(mSim->AddUnit(unit));
        EXPECT_TRUE(mSim->Plug("loft"));
        mServer.Publish("firmware", {{"504", "1.3.0.7", "fw_504_1.3.0.zip", Package(0x0130), ""}});
    }
    ~FirmwareFlowTest() override
    {
        mPauses.Release();
        StopController();
    }

    FirmwareFlowServices Services()
    {
        FirmwareFlowServices services;
        services.timers = mTimers;
        services.prompts = &mFirmwarePrompts;
        services.settings.serverAddress = mServer.Address();
        services.updater.sleep = [this, clock = mClock](std::chrono::milliseconds pause) {
            if (mFailTransfer.exchange(false))
                mSim->FailDfu(0xEE000003);
            clock->Advance(pause);
        };
        services.sleep = [this](std::chrono::milliseconds) { mPauses.Pause(); };
        services.downloadFolder = mHome.root / "downloads";
        services.autoUpdate.dataHome = mHome.root / "data";
        services.autoUpdate.exec = [](const std::string&, const std::vector<std::string>&) {};
        services.programPath = mHome.root / "bin/TessaroCenter";
        services.desktopFolder = mHome.root / "Desktop";
        return services;
    }

    void StartWithFirmwareServices()
    {
        CreateController();
        mController->SetFirmwareServices(Services());
        Initialise();
    }

    // Lets the update-check thread run a pass once the unit is open with its version read: that pass
    // checks it, unless an earlier one did already.
    void RunFirstCheck()
    {
        ASSERT_TRUE(mPauses.WaitForPasses(1));
        ASSERT_TRUE(mGui->DrainUntil([&] {
            return mController->LockCurrentDevice() != nullptr && TextOf("Firmware Version") == "1.2.0";
        }));
        ASSERT_TRUE(mPauses.Step());
        mGui->Drain();
    }

    std::string TextOf(const std::string& name)
    {
        return mController->Parameters().GetParam(name).GetValueAsString();
    }
    FirmwareFlow& Flow() { return *mController->Firmware(); }
    const UpdateManager::ProductKey mKey{"504", "firmware", "0"};

    std::shared_ptr<Simulator::ManualSimClock> mClock = std::make_shared<Simulator::ManualSimClock>();
    UpdateManager::Testing::UpdateServer mServer;
    std::shared_ptr<Testing::ManualGuiTimers> mTimers = std::make_shared<Testing::ManualGuiTimers>();
    TestDoubles::RecordingFirmwarePrompts mFirmwarePrompts;
    SteppedPauses mPauses;
    std::atomic<bool> mFailTransfer{false};
};

TEST_F(FirmwareFlowTest, OldFirmwareIsOfferedDownloadedAndWrittenUntilTheUnitRunsTheNewOne)
{
    mFirmwarePrompts.answer = FirmwarePromptAnswer::Update;
    StartWithFirmwareServices();
    EXPECT_EQ(TextOf("Firmware Version"), "1.2.0");

    // The update-check thread asks for the program, then checks the open unit's firmware.
    RunFirstCheck();
    ASSERT_EQ(mFirmwarePrompts.asked.size(), 1u);
    EXPECT_EQ(
        mFirmwarePrompts.asked[0],
        "New Firmware Available: A new firmware version (1.3.0) is available for this device. Would you like "
        "to update it ?");
    EXPECT_EQ(TextOf("Latest Firmware"), "1.3.0");
    EXPECT_EQ(TextOf("Last Shown Firmware Version"), "1.3.0");
    EXPECT_EQ(mServer.server.Requests().at(0).path, "/api/resources/soft/tscc,0/linux/latest");

    // "Update" asked for the download: it runs, and its end starts the upgrade.
    ASSERT_TRUE(mTimers->IsRunning(FirmwareFlow::kDownloadTimer));
    Flow().Manager().GetProduct(mKey).downloader->Wait();
    mTimers->Fire(FirmwareFlow::kDownloadTimer);
    EXPECT_FALSE(mTimers->IsRunning(FirmwareFlow::kDownloadTimer));
    ASSERT_TRUE(mTimers->Fire(FirmwareFlow::kStartUpgradeTimer));
    mGui->Drain();
    EXPECT_EQ(TextOf("Upgrade Status"), "Upgrading to firmware 1.3.0");
    EXPECT_EQ(ValueOf("Currently Upgrading"), 1.0f);

    // The job writes the package through the simulator; its progress is shown on the GUI thread.
    mTimers->Fire(FirmwareFlow::kProgressTimer);
    Flow().WaitForJob();
    mGui->Drain();
    EXPECT_EQ(TextOf("Upgrade Status"), "Success") << mLog.Text();
    EXPECT_EQ(ValueOf("Upgrade Progress"), 1.0f);
    EXPECT_EQ(ValueOf("Currently Upgrading"), 0.0f);
    EXPECT_FALSE(mTimers->IsRunning(FirmwareFlow::kProgressTimer));
    EXPECT_EQ(mSim->DfuTarget(), "loft");
    EXPECT_LE(mLog.LinesWith("Firmware update progress: ").size(), 1u);
    EXPECT_TRUE(mLog.LinesWith("Firmware update progress: 200%").empty());
    EXPECT_EQ(mLog.LinesWith("Firmware download success").size(), 1u);

    // The unit restarts by itself with its new firmware and is opened again.
    EXPECT_TRUE(mGui->DrainUntil([&] { return TextOf("Firmware Version") == "1.3.0"; })) << mLog.Text();
}

TEST_F(FirmwareFlowTest, SkippedVersionIsNotOfferedAgain)
{
    mFirmwarePrompts.answer = FirmwarePromptAnswer::Skip;
    StartWithFirmwareServices();
    RunFirstCheck();
    ASSERT_EQ(mFirmwarePrompts.asked.size(), 1u);
    EXPECT_FALSE(mTimers->IsRunning(FirmwareFlow::kDownloadTimer));
    mController->Preferences().Load();
    EXPECT_EQ(mController->GetPreference("Last Shown Firmware Version", true), "1.3.0");

    // Later checks of the same unit find the version shown.
    EXPECT_TRUE(Flow().CheckFirmware());
    mGui->Drain();
    EXPECT_EQ(mFirmwarePrompts.asked.size(), 1u);
}

TEST_F(FirmwareFlowTest, ServerRequestsHoldNoLockOfTheController)
{
    StartWithFirmwareServices();
    RunFirstCheck();
    mServer.server.Serve("/api/resources/firmware/504,0/latest",
                         "{\"resources\": []}" + std::string(4000, ' '),
                         UpdateManager::Testing::Fault::SlowBody);
    auto check = std::async(std::launch::async, [&] { return Flow().CheckFirmware(); });
    mServer.server.WaitUntilPartSent();
    // While the server keeps the check waiting, the GUI thread switches units and reads products.
    EXPECT_TRUE(mController->SwitchToDevice(IdentifierOf("loft"), true));
    EXPECT_NO_THROW(Flow().Manager().GetProduct(mKey));
    mServer.server.ReleaseBody();
    EXPECT_TRUE(check.get());
}

// The name typed into the save chooser: with the model's extension, or without it.
class FirmwareUploadTest : public FirmwareFlowTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(FirmwareUploadTest, ReadsTheUnitIntoTheChosenFileWithTheModelsExtension)
{
    StartWithFirmwareServices();
    mPrompts.fileToSave = mHome.root / ("Desktop/" + std::string(GetParam()));
    std::filesystem::create_directories(mHome.root / "Desktop");
    mController->SetParameterValue(0.0f, IdOf("Firmware Upload"), "", false);
    EXPECT_EQ(mPrompts.choosers, (std::vector<std::string>{"save Select your Firmware File *.tsloft"}));
    Flow().WaitForJob();
    mGui->Drain();
    EXPECT_EQ(TextOf("Upgrade Status"), "Success") << mLog.Text();
    EXPECT_EQ(::Velmara::Testing::ReadFile(mHome.root / "Desktop/backup.tsloft"), std::string("\x20\x01", 2));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mHome.root / "Desktop"),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_EQ(mSim->DfuTarget(), "") << "nothing was written to the unit";
}

INSTANTIATE_TEST_SUITE_P(TypedNames, FirmwareUploadTest, ::testing::Values("backup.tsloft", "backup"),
                         [](const auto& info) {
                             return std::string(info.param) == "backup" ? "WithoutExtension"
                                                                        : "WithExtension";
                         });

TEST_F(FirmwareFlowTest, WithoutServerNothingIsAsked)
{
    CreateController();
    FirmwareFlowServices services = Services();
    services.settings.serverAddress.clear();
    mController->SetFirmwareServices(std::move(services));
    ::Velmara::Testing::LogCapture log{"update", "update_manager"};
    Initialise();
    StopController();
    EXPECT_TRUE(mServer.server.Requests().empty());
    EXPECT_EQ(log.LinesWith("The software update check is off: no update server is set").size(), 1u);
}

TEST_F(FirmwareFlowTest, ARefusedServerAddressIsSaidOnceOverAMinuteOfChecks)
{
    CreateController();
    FirmwareFlowServices services = Services();
    const std::string server = "http://" + mServer.Address().substr(std::string("https://").size());
    services.settings.serverAddress = server;
    mController->SetFirmwareServices(std::move(services));
    ::Velmara::Testing::LogCapture log{"update", "update_manager", "web", "parameters"};
    Initialise();
    RunFirstCheck();
    // A minute of passes of 200 ms: the unit is checked every 20 s.
    for (int pass = 0; pass < 300; ++pass)
        ASSERT_TRUE(mPauses.Step());
    mGui->Drain();
    EXPECT_EQ(TextOf("Latest Firmware"), "");
    mPauses.Release();
    StopController();

    EXPECT_EQ(log.LinesWith("Refused to fetch " + server).size(), 1u) << log.Text();
    EXPECT_TRUE(log.LinesWith("Error in firmware revision").empty()) << log.Text();
    EXPECT_EQ(log.ErrorLines().size(), 1u) << log.Text();
    EXPECT_TRUE(mServer.server.Requests().empty());
}

// A job that fails: how the package is broken, and the result the updater reports.
struct FailedJobCase {
    const char* name;
    bool brokenPackage;  // else the transfer to the unit fails
    const char* result;
    const char* status;
    bool reopened;  // nothing was written: the unit is opened again, its polling with it
};

class FailedFirmwareJobTest : public FirmwareFlowTest, public ::testing::WithParamInterface<FailedJobCase> {};

TEST_P(FailedFirmwareJobTest, ShowsTheFailureAndKeepsAProgressFigure)
{
    StartWithFirmwareServices();
    mPrompts.fileToOpen = mHome.root.WriteFile("Desktop/fw.tsloft",
                                               GetParam().brokenPackage ? "not a package" : Package(0x0130));
    mFailTransfer = !GetParam().brokenPackage;
    const std::size_t opened = mCensus.created.size();
    mController->SetParameterValue(0.0f, IdOf("Firmware Upgrade"), "", false);
    Flow().WaitForJob();
    // A tick of the progress timer that comes after the end of the job.
    Flow().OnTimer(FirmwareFlow::kProgressTimer);
    mGui->Drain();

    EXPECT_EQ(TextOf("Upgrade Status"), GetParam().status) << mLog.Text();
    EXPECT_GE(ValueOf("Upgrade Progress"), 0.0f);
    EXPECT_LE(ValueOf("Upgrade Progress"), 1.0f);
    EXPECT_EQ(ValueOf("Currently Upgrading"), 0.0f);
    EXPECT_FALSE(mTimers->IsRunning(FirmwareFlow::kProgressTimer));
    EXPECT_EQ(mLog.LinesWith(std::string(". (") + GetParam().result + ")").size(), 1u) << mLog.Text();
    EXPECT_TRUE(mLog.LinesWith("Firmware update progress: 200%").empty());
    EXPECT_EQ(TextOf("Firmware Version"), "1.2.0");
    EXPECT_EQ(mCensus.created.size(), opened + (GetParam().reopened ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedFirmwareJobTest,
                         ::testing::Values(FailedJobCase{"BrokenPackage", true, "Invalid package file",
                                                         "The file is not a firmware package for this unit: "
                                                         "nothing was written.",
                                                         true},
                                           FailedJobCase{"FailedTransfer", false, "Update error",
                                                         "Failed, please restart your device.", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirmwareFlowTest, FailedDownloadIsShownAndNothingIsWritten)
{
    mServer.server.Serve("/files/fw_504_1.3.0.zip", "not what the server described");
    mFirmwarePrompts.answer = FirmwarePromptAnswer::Update;
    StartWithFirmwareServices();
    RunFirstCheck();
    Flow().Manager().GetProduct(mKey).downloader->Wait();
    mTimers->Fire(FirmwareFlow::kDownloadTimer);
    mGui->Drain();
    EXPECT_EQ(TextOf("Upgrade Status"), "Failed to download firmware.") << mLog.Text();
    EXPECT_FALSE(mTimers->IsRunning(FirmwareFlow::kDownloadTimer));
    EXPECT_FALSE(mTimers->IsRunning(FirmwareFlow::kStartUpgradeTimer));
    EXPECT_EQ(mSim->DfuTarget(), "");
}

// A firmware product the update manager does not know: the download fails at once, says so and
// says why, instead of showing a download that never ends.
struct UnknownFirmwareCase {
    const char* name;
    bool server;
    std::string reason;
};

void PrintTo(const UnknownFirmwareCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnknownFirmwareTest : public FirmwareFlowTest,
                            public ::testing::WithParamInterface<UnknownFirmwareCase> {};

TEST_P(UnknownFirmwareTest, ADownloadIsShownAsFailedAndLoggedWithItsReason)
{
    CreateController();
    FirmwareFlowServices services = Services();
    if (!GetParam().server)
        services.settings.serverAddress.clear();
    mController->SetFirmwareServices(std::move(services));
    Initialise();
    // With a server, the update-check thread has not checked the unit yet.
    Flow().DownloadLatestFirmware("504");
    mGui->Drain();
    EXPECT_EQ(TextOf("Upgrade Status"), "Failed to download firmware.") << mLog.Text();
    const std::string reason = GetParam().server
                                   ? GetParam().reason
                                   : GetParam().reason + UpdateManager::UpdateSettingsPath().string() + ")";
    const std::vector<std::string> errors = mLog.ErrorLines();
    ASSERT_EQ(errors.size(), 1u) << mLog.Text();
    EXPECT_TRUE(errors.front().ends_with("Can't download latest firmware version: " + reason + "\n"))
        << errors.front();
    EXPECT_FALSE(mTimers->IsRunning(FirmwareFlow::kDownloadTimer));
}

INSTANTIATE_TEST_SUITE_P(
    Reasons, UnknownFirmwareTest,
    ::testing::Values(UnknownFirmwareCase{"NoServer", false, "no update server is set (\"server\" in "},
                      UnknownFirmwareCase{
                          "NotDescribedYet", true,
                          "the update server has not described the firmware of product 504 yet"}),
    [](const auto& info) { return std::string(info.param.name); });

// A downloaded firmware file, a package or a raw image, as the server described it or altered on
// disk after the download was verified (another image of the same size, the package's own CRCs
// consistent).
struct DownloadedFirmwareCase {
    const char* name;
    const char* fileName;
    bool package;
    bool alteredAfterDownload;
};

class DownloadedFirmwareTest : public FirmwareFlowTest,
                               public ::testing::WithParamInterface<DownloadedFirmwareCase> {};

TEST_P(DownloadedFirmwareTest, IsWrittenOnlyWithTheChecksumTheServerGives)
{
    const DownloadedFirmwareCase& c = GetParam();
    const auto firmware = [&](std::uint16_t release) {
        return c.package ? Package(release) : Image(release);
    };
    mServer.Publish("firmware", {{"504", "1.3.0.7", c.fileName, firmware(0x0130), ""}});
    mFirmwarePrompts.answer = FirmwarePromptAnswer::Update;
    StartWithFirmwareServices();
    RunFirstCheck();
    Flow().Manager().GetProduct(mKey).downloader->Wait();
    mTimers->Fire(FirmwareFlow::kDownloadTimer);
    ASSERT_TRUE(mTimers->IsRunning(FirmwareFlow::kStartUpgradeTimer)) << mLog.Text();
    const std::filesystem::path downloaded = Flow().Manager().GetProduct(mKey).installer.installerPath;
    if (c.alteredAfterDownload) {
        const std::string altered = firmware(0x0140);
        ASSERT_EQ(altered.size(), firmware(0x0130).size());
        mHome.root.WriteFile(std::filesystem::relative(downloaded, mHome.root.Path()).string(), altered);
    }
    const std::size_t opened = mCensus.created.size();
    ASSERT_TRUE(mTimers->Fire(FirmwareFlow::kStartUpgradeTimer));
    Flow().WaitForJob();
    mGui->Drain();

    EXPECT_EQ(ValueOf("Currently Upgrading"), 0.0f);
    EXPECT_FALSE(mTimers->IsRunning(FirmwareFlow::kProgressTimer));
    if (c.alteredAfterDownload) {
        EXPECT_EQ(TextOf("Upgrade Status"),
                  "The downloaded firmware does not match its checksum: nothing was written.");
        EXPECT_EQ(mSim->DfuTarget(), "") << "nothing reached the unit";
        EXPECT_EQ(mLog.LinesWith("Bad checksum for the firmware file ").size(), 1u) << mLog.Text();
        EXPECT_EQ(mCensus.created.size(), opened + 1) << "the unit, whose polling stopped, is opened again";
        Unplug("loft");
        Plug("loft");
        EXPECT_EQ(TextOf("Firmware Version"), "1.2.0");
    } else {
        EXPECT_EQ(TextOf("Upgrade Status"), "Success") << mLog.Text();
        EXPECT_EQ(mSim->DfuTarget(), "loft");
        EXPECT_TRUE(mGui->DrainUntil([&] { return TextOf("Firmware Version") == "1.3.0"; })) << mLog.Text();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, DownloadedFirmwareTest,
    ::testing::Values(DownloadedFirmwareCase{"Package", "fw_504_1.3.0.zip", true, false},
                      DownloadedFirmwareCase{"AlteredPackage", "fw_504_1.3.0.zip", true, true},
                      DownloadedFirmwareCase{"Image", "fw_504_1.3.0.bin", false, false},
                      DownloadedFirmwareCase{"AlteredImage", "fw_504_1.3.0.bin", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FirmwareFlowTest, DecliningTheProgramUpdateKeepsTheFirmwareChecksAndLaterOffers)
{
    mServer.Publish("soft", {{"tscc", "9.0.0", "tscc.run", "new program", ""}}, "linux");
    StartWithFirmwareServices();
    const std::string offer = "Software update available: A new update is available for " +
                              mController->GetApplicationName() +
                              " (version 9.0.0). Do you want to install it ?";
    ASSERT_TRUE(mGui->DrainUntil([&] { return !mFirmwarePrompts.asked.empty(); }));
    EXPECT_EQ(mFirmwarePrompts.asked, (std::vector<std::string>{offer}));

    // "No" concerns that offer only: the unit's firmware is checked and its update offered.
    RunFirstCheck();
    ASSERT_TRUE(mGui->DrainUntil([&] { return mFirmwarePrompts.asked.size() == 2u; }));
    EXPECT_EQ(
        mFirmwarePrompts.asked.back(),
        "New Firmware Available: A new firmware version (1.3.0) is available for this device. Would you "
        "like to update it ?");

    // Switching updates off and on again runs a new check, which offers the program again.
    mPauses.Release();
    mController->SetUpdatesEnabled(false);
    mController->SetUpdatesEnabled(true);
    ASSERT_TRUE(mGui->DrainUntil([&] { return mFirmwarePrompts.asked.size() == 3u; }));
    EXPECT_EQ(mFirmwarePrompts.asked.back(), offer);
}

TEST_F(FirmwareFlowTest, AcceptingTheProgramUpdateHandsOverToTheUpdaterCopiedOutOfTheProgramFolder)
{
    mServer.Publish("soft", {{"tscc", "9.0.0", "tscc.run", "new program", ""}}, "linux");
    mHome.root.WriteFile("bin/updater", "the updater program");
    CreateController();
    const std::string dataFolder = mHome.root.MakeFolder("data/Velmara/" + mController->GetApplicationName());
    std::vector<std::vector<std::string>> started;
    FirmwareFlowServices services = Services();
    // An exec that comes back is one whose replacement failed.
    services.autoUpdate.exec = [&](const std::string&, const std::vector<std::string>& argv) {
        started.push_back(argv);
    };
    mFirmwarePrompts.acceptSoftwareUpdate = true;
    mController->SetFirmwareServices(std::move(services));
    Initialise();
    ASSERT_TRUE(mGui->DrainUntil([&] { return !mFirmwarePrompts.failures.empty(); }));

    const std::string copied = dataFolder + "/temp/updater";
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0],
              (std::vector<std::string>{copied, "--product-sku", "tscc", "--server", mServer.Address(), "--",
                                        mHome.root / "bin/TessaroCenter"}));
    EXPECT_EQ(::Velmara::Testing::ReadFile(copied), "the updater program");
    EXPECT_EQ(
        mFirmwarePrompts.failures,
        (std::vector<std::string>{"Software update available: The auto update failed. Please download the "
                                  "latest version from the Velmara website."}));

    // The program goes on running: its unit's firmware is checked and offered as before.
    RunFirstCheck();
    ASSERT_TRUE(mGui->DrainUntil([&] { return mFirmwarePrompts.asked.size() == 2u; }));
    EXPECT_EQ(mFirmwarePrompts.asked.back().rfind("New Firmware Available: ", 0), 0u)
        << mFirmwarePrompts.asked.back();
}

}  // namespace
}  // namespace Velmara::Tessaro
