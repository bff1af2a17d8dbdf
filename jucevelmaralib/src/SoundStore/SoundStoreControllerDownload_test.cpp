#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"

#include "jucevelmaralib/src/SoundStore/StoreFiles.h"
#include "jucevelmaralib/src/SoundStore/testing/SoundStoreFixture.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::Testing {
namespace {

namespace fs = std::filesystem;

struct SoundStoreDownloadTest : SoundStoreTest {
    SoundStoreDownloadTest()
    {
        AddPack(7, "Pack A");
        controller.LoadPacks();
        controller.SetSoundStore(&page);
    }
    fs::path Description() const { return Downloaded("Pack A") / "Presets" / "Pack A.json"; }
};

TEST_F(SoundStoreDownloadTest, ARequestWithoutIdOrNameNamesEveryReasonAndDoesNothing)
{
    controller.DownloadPack(0, "", 1);
    EXPECT_EQ(log.LinesWith("Can't download pack \"\" product id 0 : - bad product id - bad name").size(), 1u)
        << log.Text();
    EXPECT_TRUE(manager.downloads.empty());

    controller.SetPresetManager(nullptr);
    controller.DownloadPack(7, "Pack A", 1);
    EXPECT_EQ(log.LinesWith("Can't download pack \"Pack A\" product id 7 : - no preset manager").size(), 1u);
}

TEST_F(SoundStoreDownloadTest, APackNameThatIsNoFolderNameIsRefused)
{
    for (const char* name : {"../x", "..", ".", "a/b", "a\\b", "/abs", "tab\there"}) {
        EXPECT_FALSE(StoreFiles::IsSafePackName(name)) << name;
        controller.DownloadPack(8, name, 1);
    }
    EXPECT_TRUE(manager.downloads.empty());
    EXPECT_FALSE(controller.IsPackInstalled("../x"));
    EXPECT_FALSE(controller.IsPackDownloaded("../x"));
    EXPECT_TRUE(StoreFiles::IsSafePackName("Pack A (2024)"));
}

TEST_F(SoundStoreDownloadTest, ADownloadThatNeverStartsIsRetriedOnceThenGivenUp)
{
    controller.InstallPack(7, "Pack A");
    EXPECT_EQ(controller.GetPackState(7), kPackInstalling);
    ASSERT_EQ(manager.downloads.size(), 1u);
    EXPECT_EQ(manager.downloads[0].destination, Downloaded("Pack A").string());
    EXPECT_TRUE(controller.GetTimer(SoundStoreController::kRetryTimer).IsRunning());
    EXPECT_TRUE(controller.IsPackDownloading(7));
    EXPECT_TRUE(page.downloadFailures.empty()) << "while it is retried";

    clock.Advance(SoundStoreController::kRetryIntervalMs);

    EXPECT_EQ(manager.downloads.size(), 2u);
    EXPECT_FALSE(controller.GetTimer(SoundStoreController::kRetryTimer).IsRunning());
    EXPECT_FALSE(controller.IsPackDownloading(7));
    EXPECT_FALSE(controller.IsInstallRequested(7));
    EXPECT_EQ(controller.GetPackState(7), kPackAvailable);
    EXPECT_EQ(manager.events, (std::vector<std::string>{"Store/Error Installing/Pack A"}));
    EXPECT_EQ(log.LinesWith("Download of pack Pack A did not start").size(), 1u);
    EXPECT_EQ(page.downloadFailures, std::vector<std::string>{"Pack A"});
}

// A download no one asked for (a pack page's own fetch) fails without a word to the user.
TEST_F(SoundStoreDownloadTest, AFailedFetchThatWasNotAskedForTellsNobody)
{
    controller.DownloadPack(7, "Pack A", 0);
    EXPECT_EQ(log.LinesWith("Download of pack Pack A did not start").size(), 1u);
    EXPECT_TRUE(page.downloadFailures.empty());
}

TEST_F(SoundStoreDownloadTest, AStartedDownloadWaitsInTheQueueUntilTheCountdownEnds)
{
    manager.downloadsStart = true;
    controller.InstallPack(7, "Pack A");
    EXPECT_TRUE(controller.IsInDownloadSet(7));
    EXPECT_EQ(controller.GetPackState(7), kPackInstalling);

    controller.OnPackAction("Pack A");
    EXPECT_EQ(controller.GetQueueCountdown(), SoundStoreController::kQueueCountdown);
    EXPECT_EQ(controller.GetPackState(7), kPackDownloading);
    clock.Advance(SoundStoreController::kQueueIntervalMs * (SoundStoreController::kQueueCountdown - 1));
    EXPECT_EQ(controller.GetPackState(7), kPackDownloading);
    clock.Advance(SoundStoreController::kQueueIntervalMs);
    EXPECT_EQ(controller.GetPackState(7), kPackStalled);
    EXPECT_FALSE(controller.GetTimer(SoundStoreController::kQueueTimer).IsRunning());

    controller.OnDownloadFailed(7);
    EXPECT_FALSE(controller.IsInDownloadSet(7));
    EXPECT_EQ(controller.GetPackState(7), kPackAvailable);
}

TEST_F(SoundStoreDownloadTest, TheDescriptionFileTellsAPreviewFromTheFullPack)
{
    struct Case {
        const char* text;
        bool preview, full, logged;
    };
    const Case cases[] = {
        {R"({"version": "1.0"})", false, true, false},
        {R"({"version": "1.0", "is_preview": true})", true, false, false},
        {R"({"version": 2, "is_preview": true})", false, true, true},
        {R"({"version": "1.0", "is_preview": "yes"})", false, true, true},
        {"{ damaged", false, true, true},
    };
    for (const Case& c : cases) {
        WriteFile(Description(), c.text);
        const std::string invalid = "[INVALID JSON] The json file is not valid " + Description().string();
        const std::size_t before = log.LinesWith(invalid).size();
        EXPECT_EQ(controller.IsDownloadedPackPreview("Pack A", true), c.preview) << c.text;
        EXPECT_EQ(controller.IsDownloadedPackPreview("Pack A", false), c.full) << c.text;
        EXPECT_EQ(log.LinesWith(invalid).size() > before, c.logged) << c.text;
        EXPECT_TRUE(controller.IsPackDownloaded("Pack A"));
    }
}

TEST_F(SoundStoreDownloadTest, PresetsWithoutTheirDescriptionFileAreNoDownload)
{
    fs::create_directories(Downloaded("Pack A") / "Presets" / "Synth");
    EXPECT_FALSE(controller.IsPackDownloaded("Pack A"));
    EXPECT_FALSE(controller.IsDownloadedPackPreview("Pack A", false));
    EXPECT_TRUE(log.ErrorLines().empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Testing
