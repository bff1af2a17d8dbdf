// The file browsers' user folders and their list file: one entry per folder, refusals that leave
// the list as it was, and an unreadable file kept aside.

#include "jucevelmaralib/src/Browser/UserFolderListFile.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using Paths = std::vector<fs::path>;
using Velmara::Testing::ReadFile;

// googletest builds a new fixture for each test, so no list file carries over from one to the
// next.
class UserFoldersTest : public ::testing::Test {
protected:
    fs::path ListFile() const { return folder.Path() / "config" / "folders.json"; }
    std::vector<fs::path> CorruptCopies() const
    {
        std::vector<fs::path> copies;
        // directory_iterator throws when the folder does not exist, so this is called only after
        // the list file was written.
        for (const auto& entry : fs::directory_iterator(ListFile().parent_path()))
            if (entry.path().filename().string().starts_with("folders.json.corrupt-"))
                copies.push_back(entry.path());
        return copies;
    }

    Velmara::Testing::TempFolder folder;
};

TEST_F(UserFoldersTest, AFolderAddedRelativeAndAbsoluteIsListedOnceInTheFile)
{
    // Canonical, because Add lists folders in that form and the temporary folder may lie behind a
    // symbolic link.
    const fs::path mine = fs::canonical(folder.MakeFolder("Mine"));
    UserFolders folders(ListFile());
    const fs::path before = fs::current_path();
    fs::current_path(folder.Path());
    EXPECT_EQ(folders.Add("Mine"), UserFolderChange::Added);
    // The working directory belongs to the whole process and is put back before the next step.
    fs::current_path(before);
    EXPECT_EQ(folders.Add(mine.string() + "/"), UserFolderChange::AlreadyListed);

    // A second object reads only what Add has saved.
    UserFolders reread(ListFile());
    reread.Load();
    EXPECT_EQ(reread.Folders(), Paths{mine});
    EXPECT_TRUE(reread.Lists(mine));
}

TEST_F(UserFoldersTest, ATextNamingNoFolderIsRefusedAndTheListStays)
{
    Velmara::Testing::LogCapture log({"filesystem"});
    const fs::path kept = fs::canonical(folder.MakeFolder("Kept"));
    UserFolders folders(ListFile());
    ASSERT_EQ(folders.Add(kept.string()), UserFolderChange::Added);
    const std::string file = ReadFile(ListFile());
    // One text for each kind of refusal: a name of 2000 characters, a folder that does not exist,
    // and a plain file.
    for (const std::string& text : {(folder.Path() / std::string(2000, 'a')).string(), folder / "missing",
                                    folder.WriteFile("a.wav", "x")}) {
        // The last 8 characters are enough to tell the three texts apart in a failure message.
        SCOPED_TRACE(text.substr(text.size() - 8));
        EXPECT_EQ(folders.Add(text), UserFolderChange::Refused);
        EXPECT_EQ(folders.Folders(), Paths{kept});
        EXPECT_EQ(ReadFile(ListFile()), file);
    }
    EXPECT_EQ(log.LinesWith("Tried to add unsupported user path").size(), 3u);
}

TEST_F(UserFoldersTest, RemovingUnlistsAFolderEvenWhenItIsGoneAndSavesInAnyCase)
{
    const fs::path gone = fs::canonical(folder.MakeFolder("Gone"));
    UserFolders folders(ListFile());
    folders.Add(gone.string());
    // The folder is deleted first, so Remove has to match it without finding it on disk.
    fs::remove(gone);
    folders.Remove(gone.string());
    EXPECT_TRUE(folders.Folders().empty());
    // With the list file deleted, its return shows that Remove saves even for a folder that was
    // not listed.
    fs::remove(ListFile());
    folders.Remove((folder.Path() / "Never").string());
    EXPECT_NE(ReadFile(ListFile()).find("\"user-folders\": []"), std::string::npos) << ReadFile(ListFile());
}

TEST_F(UserFoldersTest, AnUnreadableListIsReportedOnceAndKeptAsideBeforeTheNextWrite)
{
    Velmara::Testing::LogCapture log({"gui"});
    const std::string damaged = "{\"user-folders\": [\"/home/me/Loops\", ";
    folder.WriteFile("config/folders.json", damaged);
    const fs::path mine = fs::canonical(folder.MakeFolder("Mine"));
    UserFolders folders(ListFile());
    folders.Load();
    // The second load meets the same damage but must not add a second error line.
    folders.Load();
    EXPECT_TRUE(folders.Folders().empty());
    EXPECT_EQ(log.ErrorLines().size(), 1u);

    ASSERT_EQ(folders.Add(mine.string()), UserFolderChange::Added);
    const std::vector<fs::path> copies = CorruptCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), damaged);
    folders.Load();
    EXPECT_EQ(folders.Folders(), Paths{mine});
    // The new file parses, so no further copy appears.
    EXPECT_EQ(CorruptCopies().size(), 1u);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
