#include "firmware_update/DfuUpdater.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "firmware_update/testing/ScriptedDfuDeviceManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::FwUpdate {
namespace {

using ::testing::ElementsAre;
using Answer = Testing::ScriptedDfuDeviceManager::Answer;
using USB::DeviceStatus;
using USB::DfuState;

Answer State(DfuState state, std::uint32_t done = 0, std::uint8_t statusByte = 0)
{
    return Testing::ScriptedDfuDeviceManager::State(state, done, 100, statusByte);
}

struct FractionRecorder : Progression::Listener {
    void OnProgress(UpdateStatus status, std::uint32_t, const PackageEntry&, std::size_t, float fraction,
                    float) override
    {
        if (status == UpdateStatus::Installing)
            fractions.push_back(fraction);
    }
    std::vector<float> fractions;
};

class DfuUpdaterTest : public ::testing::Test {
protected:
    DfuUpdaterTest()
    {
        manager.Connect(device);
        progression.AddPackage({"image", 100, 0, 0, 1});
        progression.AddListener(&recorder);
    }
    ~DfuUpdaterTest() override { progression.RemoveListener(&recorder); }

    FwUpdateErrorCode Write(std::int32_t imageNumber = 0, std::uint32_t count = 1, std::uint32_t position = 0,
                            bool first = true)
    {
        const auto parameters = CreateUpdateParameters(MethodDfu, manager, device, image,
                                                       position + 1 == count, imageNumber, count, position,
                                                       first, 0, {});
        return updater.Update(*parameters);
    }

    Velmara::Testing::LogCapture log{"usb.update"};
    Velmara::Testing::TempFolder folder;
    std::string image = folder.WriteFile("fw.bin", std::string(100, 'x'));
    USB::UniqueDeviceIdentifier device{USB::FamilyVendorId, 0xE504, "uid-1", "serial-1"};
    Testing::ScriptedDfuDeviceManager manager;
    Progression progression;
    FractionRecorder recorder;
    std::chrono::milliseconds slept{0};
    DFUUpdater updater{0xE504, progression, [this](std::chrono::milliseconds d) { slept += d; }};
};

TEST_F(DfuUpdaterTest, SuccessfulDownloadSelectsLoadsStartsAndEnds)
{
    manager.ScriptStatus({State(DfuState::Initializing), State(DfuState::InProgress, 50),
                          State(DfuState::InProgress, 100), State(DfuState::Finished)});
    EXPECT_EQ(Write(), Success);
    EXPECT_THAT(manager.Calls(),
                ElementsAre("select serial-1", "load fw.bin", "start 0 last", "end release"));
    EXPECT_THAT(recorder.fractions, ElementsAre(0.5f, 1.0f));
    EXPECT_EQ(updater.GetStatusText(), "Update progress: 100%");
    EXPECT_EQ(log.LinesWith("Firmware download successful for device ").size(), 1u);
}

// An upload reads the unit's image into its file, which it replaces only with the whole image: the
// file need not exist yet, its folder must.
TEST_F(DfuUpdaterTest, AnUploadNeedsTheFolderOfItsFileNotTheFile)
{
    const auto read = [&](const std::string& path) {
        auto parameters =
            CreateUpdateParameters(MethodDfu, manager, device, path, true, 0, 1, 0, true, 0, {});
        static_cast<DfuUpdateParameters&>(*parameters).download = false;
        manager.ScriptStatus({State(DfuState::InProgress, 100), State(DfuState::Finished)});
        return updater.Update(*parameters);
    };
    EXPECT_EQ(read((folder.Path() / "new-backup.bin").string()), Success) << log.Text();
    EXPECT_EQ(log.LinesWith("Firmware upload successful for device ").size(), 1u);
    EXPECT_EQ(read((folder.Path() / "missing" / "backup.bin").string()), PackagePathNotFound);
}

TEST_F(DfuUpdaterTest, ProgressSpanIsTheImagesPlaceInTheRunNotItsNumber)
{
    // The second of two images, numbered 2 for the device: its span is 0.5 to 1.
    manager.ScriptStatus(
        {State(DfuState::InProgress, 0), State(DfuState::InProgress, 100), State(DfuState::Finished)});
    EXPECT_EQ(Write(2, 2, 1, false), Success);
    ASSERT_FALSE(recorder.fractions.empty());
    for (float fraction : recorder.fractions) {
        EXPECT_GE(fraction, 0.5f);
        EXPECT_LE(fraction, 1.0f);
    }
    EXPECT_THAT(manager.Calls(),
                ElementsAre("select serial-1", "load fw.bin", "start 2 last", "end release"));
}

TEST_F(DfuUpdaterTest, StateHeldThirtySecondsAbortsButAlternatingStatesDoNot)
{
    manager.ScriptStatus({State(DfuState::EnteringDfuMode)});
    EXPECT_EQ(Write(), UpdateError);
    EXPECT_EQ(log.LinesWith("The device is blocked in \"Entering Dfu Mode\" during more than 30 seconds. "
                            "FW Update is aborted.")
                  .size(),
              1u);
    EXPECT_GE(slept, DFUUpdater::StallLimit);
    EXPECT_LT(slept, DFUUpdater::StallLimit + std::chrono::milliseconds(100));

    std::vector<Answer> alternating;
    for (int i = 0; i < 3000; ++i)
        alternating.push_back(State(i % 2 ? DfuState::Initializing : DfuState::Busy));
    alternating.push_back(State(DfuState::Finished));
    manager.ScriptStatus(alternating);
    EXPECT_EQ(Write(), Success);
}

TEST_F(DfuUpdaterTest, FailedStateReportsTheDeviceStatus)
{
    const struct {
        std::uint8_t statusByte;
        const char* message;
    } cases[] = {{0, "DFU Status is OK. The device may have been disconected."},
                 {3, "Device is unable to write memory."}};
    for (const auto& c : cases) {
        manager.ScriptStatus({State(DfuState::InProgress, 10), State(DfuState::Failed, 10, c.statusByte)});
        EXPECT_EQ(Write(), UpdateError);
        EXPECT_FALSE(log.LinesWith(c.message).empty()) << c.message;
        EXPECT_EQ(updater.GetLastDfuStatus(), c.statusByte);
    }
}

TEST_F(DfuUpdaterTest, QueriesFailingInARowEndTheTransfer)
{
    manager.ScriptStatus({{DeviceStatus::Timeout, {}}});
    EXPECT_EQ(Write(), UpdateError);
    EXPECT_EQ(log.LinesWith("Firmware download failed for device ").size(), 1u);
    EXPECT_EQ(log.LinesWith("Reason: Timeout").size(), 1u);
    EXPECT_LE(manager.StatusQueries(), DFUUpdater::FailedQueryLimit + 1);
}

TEST_F(DfuUpdaterTest, StartAndSelectionFailuresEndTheProcedure)
{
    manager.startResult = DeviceStatus::GenericFailure;
    EXPECT_EQ(Write(), UpdateError);
    EXPECT_THAT(manager.Calls(),
                ElementsAre("select serial-1", "load fw.bin", "start 0 last", "end release"));
    EXPECT_EQ(log.LinesWith("Failed to start firmware download for device ").size(), 1u);

    manager.selectResult = DeviceStatus::GenericFailure;
    EXPECT_EQ(Write(), FailedToRestartInBootloader);
    EXPECT_EQ(log.LinesWith("Failed to enter DFU mode for device ").size(), 1u);

    manager.selectResult = DeviceStatus::Success;
    manager.withDfuInterface = false;
    EXPECT_EQ(Write(), FailedToRestartInBootloader);
    EXPECT_EQ(log.LinesWith("Failed to get DFU interface.").size(), 1u);

    manager.withDfuInterface = true;
    manager.loadResult = DeviceStatus::IoError;
    EXPECT_EQ(Write(), UpdateError);
    EXPECT_EQ(log.LinesWith("into memory.").size(), 1u);
}

TEST_F(DfuUpdaterTest, MissingImageFileTouchesNoDevice)
{
    image = folder / "none.bin";
    EXPECT_EQ(Write(), PackagePathNotFound);
    EXPECT_TRUE(manager.Calls().empty());
}

TEST(DfuUpdaterFactoryTest, OnlyTheDfuMethodHasAnUpdater)
{
    Progression progression;
    EXPECT_NO_THROW(CreateUpdater(MethodDfu, 1, progression, RealSleep()));
    try {
        CreateUpdater(MethodRkUpdate, 1, progression, RealSleep());
        FAIL();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Unknown Updater type to construct.");
    }
}

}  // namespace
}  // namespace Velmara::FwUpdate
