#include "jucevelmaralib/src/SampleBrowser/SampleBanks.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Velmara::Testing::LogCapture;
using Velmara::Testing::TempFolder;
using Names = std::vector<std::string>;

TEST(SampleBanks, AnEmptyRootGetsTheDefaultUserBankListedAlone)
{
    TempFolder root;
    const SampleBankNames names = ScanBanks({.root = root.Path(), .defaultUserBank = "My Samples"});
    EXPECT_TRUE(names.factory.empty());
    EXPECT_EQ(names.user, Names{"My Samples"});
    EXPECT_TRUE(std::filesystem::is_directory(root.Path() / "User" / "My Samples"));
}

TEST(SampleBanks, BanksAreSortedWithTheDefaultUserBankFirstAndIgnoredOnesHidden)
{
    TempFolder root;
    for (const char* folder : {"Factory/sub/Pads", "Factory/sub/Drums", "Factory/sub/a", "Factory/Top",
                               "User/sub/Zed", "User/sub/Mine", "User/sub/b", "User/sub/Alpha"})
        root.MakeFolder(folder);
    root.WriteFile("Factory/sub/notes.txt", "x");
    const SampleBankNames names = ScanBanks(
        {.root = root.Path(), .bankSubfolder = "sub", .defaultUserBank = "Mine", .ignoredBanks = {"a", "b"}});
    EXPECT_EQ(names.factory, (Names{"Drums", "Pads"}));
    EXPECT_EQ(names.user, (Names{"Mine", "Alpha", "Zed"}));
}

TEST(SampleBanks, AUserFolderThatCannotBeMadeLeavesTheFactoryBanks)
{
    TempFolder root;
    root.MakeFolder("Factory/Drums");
    root.WriteFile("User", "a file where the folder should be");
    LogCapture log({"sample"});
    const SampleBankNames names = ScanBanks({.root = root.Path(), .defaultUserBank = "Mine"});
    EXPECT_EQ(names.factory, Names{"Drums"});
    EXPECT_TRUE(names.user.empty());
    EXPECT_EQ(log.LinesWith("Failed to create sample default user bank directory: ").size(), 1u);
}

TEST(SampleBanks, WildcardsGiveLowerCaseExtensions)
{
    EXPECT_EQ(ParseWildcard("*.WAV;*.aiff"), (Names{".wav", ".aiff"}));
    EXPECT_EQ(ParseWildcard("*.wav;;*.AIF;"), (Names{".wav", ".aif"}));
}

TEST(SampleBanks, OnlyAcceptedRegularFilesAreListedSorted)
{
    TempFolder folder;
    for (const char* file : {"snare.AIFF", "kick.wav", "notes.txt", "Big.WAV", "sub/deep.wav"})
        folder.WriteFile(file, "x");
    folder.MakeFolder("loops.wav");
    const std::string base = folder.Path().generic_string() + "/";
    EXPECT_EQ(ListSampleFiles(folder.Path(), ParseWildcard("*.WAV;*.aiff")),
              (Names{base + "Big.WAV", base + "kick.wav", base + "snare.AIFF"}));
    EXPECT_TRUE(ListSampleFiles(folder.Path() / "missing", {".wav"}).empty());
}

TEST(SampleBanks, FolderEntriesPutSubfoldersBeforeFiles)
{
    TempFolder folder;
    folder.WriteFile("b.wav", "x");
    folder.WriteFile("a.wav", "x");
    folder.MakeFolder("Kicks");
    folder.MakeFolder("Claps");
    const std::string base = folder.Path().generic_string() + "/";
    const FolderEntries entries = ListFolderEntries(folder.Path(), {".wav"});
    EXPECT_EQ(entries.folders, (Names{base + "Claps", base + "Kicks"}));
    EXPECT_EQ(entries.files, (Names{base + "a.wav", base + "b.wav"}));
}

TEST(SampleBanks, SplittingSkipsEmptyPieces)
{
    EXPECT_EQ(SplitText(",a,,bc,", ','), (Names{"a", "bc"}));
    EXPECT_TRUE(SplitText("", ',').empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
