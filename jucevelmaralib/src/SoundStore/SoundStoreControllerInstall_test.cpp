#include "jucevelmaralib/src/SoundStore/SoundStoreController.h"

#include "jucevelmaralib/src/SoundStore/StoreFiles.h"
#include "jucevelmaralib/src/SoundStore/testing/SoundStoreFixture.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::Testing {
namespace {

namespace fs = std::filesystem;

// A downloaded "Pack A": two presets of the Synth's factory bank "Pack A", its description file
// and one sample, with an older sample of the same name already in the samples folder.
struct SoundStoreInstallTest : SoundStoreTest {
    SoundStoreInstallTest()
    {
        AddPack(7, "Pack A");
        for (const char* name : {"Lead", "Pad"})
            WritePackPreset(name);
        WriteFile(Presets() / "Pack A.json", R"({"version": "1.0"})");
        WriteFile(Downloaded("Pack A") / "Samples" / "s.wav", "new sample");
        WriteFile(folder.Path() / "samples" / "s.wav", "old sample");
        controller.LoadPacks();
    }
    fs::path Presets() const { return Downloaded("Pack A") / "Presets"; }
    void WritePackPreset(const std::string& name) { Testing::WritePackPreset(Presets(), "Pack A", name); }
    std::size_t PackPresetRows()
    {
        std::vector<std::string> values;
        controller.GetModel().GetDatabase().Query("SELECT pi.name FROM Preset_Id pi INNER JOIN Packs p ON "
                                                  "p.key_id = pi.pack WHERE p.name = 'Pack A'",
                                                  &values);
        return values.size();
    }
};

TEST_F(SoundStoreInstallTest, InstallingCopiesThePackKeepsOldSamplesAndAddsItsPresets)
{
    controller.InstallPack(7, "Pack A");

    EXPECT_TRUE(fs::exists(Root() / "Synth" / "Factory" / "Pack A" / "Lead"));
    EXPECT_TRUE(fs::exists(Root() / "Pack A.json")) << "the installed marker";
    EXPECT_EQ(ReadFile(folder.Path() / "samples" / "s.wav"), "old sample");
    EXPECT_EQ(PackPresetRows(), 2u);
    EXPECT_TRUE(controller.IsPackInstalled("Pack A"));
    EXPECT_EQ(controller.GetPackState(7), kPackInstalled);
    EXPECT_FALSE(fs::exists(Presets()));
    EXPECT_FALSE(fs::exists(Downloaded("Pack A") / "Samples"));
    EXPECT_EQ(log.LinesWith("[SoundStore] Install pack Pack A OK").size(), 1u) << log.Text();
    EXPECT_EQ(manager.events, (std::vector<std::string>{"Store/Install Pack/Pack A"}));
    EXPECT_TRUE(manager.downloads.empty());
}

TEST_F(SoundStoreInstallTest, AnUnwritableSamplesFolderFailsTheInstallationAndKeepsTheDownload)
{
    fs::remove_all(folder.Path() / "samples");
    WriteFile(folder.Path() / "samples", "a file, not a folder");

    controller.InstallPack(7, "Pack A");

    EXPECT_EQ(log.LinesWith("[SoundStore] Install pack Pack A NOK").size(), 1u) << log.Text();
    EXPECT_EQ(manager.events, (std::vector<std::string>{"Store/Error Installing/Pack A"}));
    EXPECT_EQ(ReadFile(folder.Path() / "samples"), "a file, not a folder");
    EXPECT_TRUE(fs::exists(Downloaded("Pack A") / "Samples" / "s.wav"));
    EXPECT_TRUE(controller.IsPackDownloaded("Pack A"));
    EXPECT_FALSE(controller.IsPackInstalled("Pack A"));
    EXPECT_EQ(controller.GetPackState(7), kPackAvailable) << "not left installing";
}

TEST_F(SoundStoreInstallTest, OpeningThePackPageOfADownloadedPackInstallsItOnRequest)
{
    controller.OpenPackPage("Pack A");
    EXPECT_EQ(controller.GetCurrentPackMode(), kModeReady);
    EXPECT_EQ(controller.GetPackState(7), kPackAvailable);

    controller.OnCurrentPackAction();

    EXPECT_EQ(controller.GetPackState(7), kPackInstalled);
    EXPECT_EQ(controller.GetCurrentPackMode(), kModeRemoved);
    EXPECT_EQ(PackPresetRows(), 2u);
    controller.OnCurrentPackAction();
    EXPECT_TRUE(manager.downloads.empty()) << "an installed pack's button does nothing";
}

TEST_F(SoundStoreInstallTest, ADownloadGoneBeforeTheRequestIsFetchedAgain)
{
    controller.OpenPackPage("Pack A");
    ASSERT_EQ(controller.GetCurrentPackMode(), kModeReady);
    fs::remove_all(Downloaded("Pack A"));

    controller.OnCurrentPackAction();
    ASSERT_EQ(manager.downloads.size(), 1u);
    clock.Advance(SoundStoreController::kRetryIntervalMs);

    EXPECT_EQ(manager.downloads.size(), 2u);
    EXPECT_EQ(controller.GetPackState(7), kPackAvailable);
    EXPECT_FALSE(controller.IsInstallPending());
}

TEST_F(SoundStoreInstallTest, TheLibraryScannedAfterTheMoveKeepsThePresetsItHoldsAlready)
{
    WriteFactoryPreset(Root() / "Synth" / "Playlists" / "Set" / "Song 1" / "slot" / "Kept", "Playlist Bank");
    ASSERT_TRUE(controller.ProcessPresetsFiles(Root() / "Synth", "", false));

    controller.InstallPack(7, "Pack A");

    EXPECT_TRUE(controller.IsPackInstalled("Pack A"));
    EXPECT_TRUE(log.LinesWith("UNIQUE constraint").empty()) << log.Text();
}

TEST_F(SoundStoreInstallTest, ADeprecatedInstrumentFolderIsMergedIntoItsReplacement)
{
    WriteFile(Presets() / "OldSynth" / "Factory" / "Pack A" / "x", "x");
    SetDeprecatedInstrumentFolder("OldSynth", "Synth");
    EXPECT_TRUE(controller.InstallDownloadedPack("Pack A"));
    ForgetDeprecatedInstrumentFolder("OldSynth");
    EXPECT_TRUE(fs::exists(Root() / "Synth" / "Factory" / "Pack A" / "x"));
    EXPECT_FALSE(fs::exists(Root() / "OldSynth"));
}

// A pack installed where neither the library nor the samples folder exists yet, its folders
// holding files beside sub-folders. Entries are copied in name order: with the pack "Aria" its
// files come before its folders ("Aria.json" before "Synth", "a.wav" before "kit"), with "Zeta"
// after them.
struct PackLayoutTest : SoundStoreTest, ::testing::WithParamInterface<std::pair<const char*, const char*>> {
    PackLayoutTest() { fs::remove_all(folder.Path() / "samples"); }
};

TEST_P(PackLayoutTest, APackInstallsWhetherItsFilesComeBeforeOrAfterItsFolders)
{
    const auto [pack, sample] = GetParam();
    const fs::path download = Downloaded(pack);
    AddPack(7, pack);
    WritePackPreset(download / "Presets", pack, "Lead");
    WriteFile(download / "Presets" / (std::string(pack) + ".json"), R"({"version": "1.0"})");
    WriteFile(download / "Samples" / sample, "sample");
    WriteFile(download / "Samples" / "kit" / "k.wav", "kit sample");
    controller.LoadPacks();

    controller.InstallPack(7, pack);

    EXPECT_EQ(log.LinesWith(std::string("[SoundStore] Install pack ") + pack + " OK").size(), 1u)
        << log.Text();
    EXPECT_TRUE(log.ErrorLines().empty()) << log.Text();
    EXPECT_TRUE(fs::exists(Root() / "Synth" / "Factory" / pack / "Lead"));
    EXPECT_TRUE(fs::exists(Root() / (std::string(pack) + ".json"))) << "the installed marker";
    EXPECT_EQ(ReadFile(folder.Path() / "samples" / sample), "sample");
    EXPECT_EQ(ReadFile(folder.Path() / "samples" / "kit" / "k.wav"), "kit sample");
    EXPECT_TRUE(controller.IsPackInstalled(pack));
    EXPECT_FALSE(fs::exists(download / "Presets"));
}

INSTANTIATE_TEST_SUITE_P(FilesFirstAndFoldersFirst, PackLayoutTest,
                         ::testing::Values(std::pair{"Aria", "a.wav"}, std::pair{"Zeta", "z.wav"}));

struct StoreFilesTest : ::testing::Test {
    Velmara::Testing::TempFolder folder;
    Velmara::Testing::LogCapture log = Velmara::Testing::LogCapture({"soundstore"}, "notice");
    fs::path source = folder.Path() / "source", target = folder.Path() / "target";
};

TEST_F(StoreFilesTest, CopiesReplaceFilesOnlyWithOverwriteAndFollowNoLink)
{
    SoundStoreTest::WriteFile(source / "a.txt", "new");
    SoundStoreTest::WriteFile(source / "sub" / "b.txt", "new b");
    SoundStoreTest::WriteFile(target / "a.txt", "old");
    SoundStoreTest::WriteFile(folder.Path() / "outside" / "secret.txt", "secret");
    fs::create_directory_symlink(folder.Path() / "outside", source / "link");

    EXPECT_TRUE(StoreFiles::CopyFolderContents(source, target, false));
    EXPECT_EQ(SoundStoreTest::ReadFile(target / "a.txt"), "old");
    EXPECT_EQ(SoundStoreTest::ReadFile(target / "sub" / "b.txt"), "new b");
    EXPECT_FALSE(fs::exists(fs::symlink_status(target / "link"))) << "the link is not copied";

    fs::remove_all(target / "sub");
    fs::create_directory_symlink(folder.Path() / "outside", target / "sub");
    EXPECT_FALSE(StoreFiles::CopyFolderContents(source, target, false)) << "no copy through a link";
    EXPECT_FALSE(fs::exists(folder.Path() / "outside" / "b.txt"));
    EXPECT_TRUE(StoreFiles::CopyFolderContents(source, target, true));
    EXPECT_EQ(SoundStoreTest::ReadFile(target / "a.txt"), "new");
    EXPECT_FALSE(fs::is_symlink(target / "sub"));
    EXPECT_FALSE(fs::exists(folder.Path() / "outside" / "b.txt"));

    EXPECT_TRUE(StoreFiles::RemoveFolder(target));
    EXPECT_TRUE(StoreFiles::RemoveFolder(target)) << "already gone";
    EXPECT_TRUE(StoreFiles::CopyFolderContents(folder.Path() / "outside", target / "new", false))
        << "a file alone makes its missing destination";
    EXPECT_EQ(SoundStoreTest::ReadFile(target / "new" / "secret.txt"), "secret");
    EXPECT_TRUE(fs::exists(folder.Path() / "outside" / "secret.txt"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::Testing
