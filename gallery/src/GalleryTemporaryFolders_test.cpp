/*
 * Runs the creation and the sweep of fixture folders against a private temporary folder, so that
 * exact counts of removed folders can be expected whatever else the machine's own one holds. Stale
 * folders are imitated by names built around the id of a process that has ended, while folders
 * made through the real function carry the id of the test itself and so count as running.
 */
#include "gallery/src/GalleryTemporaryFolders.h"

#include "gallery/src/testing/EndedProcess.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace Velmara::Gallery {
namespace {

namespace fs = std::filesystem;

class GalleryTemporaryFoldersTest : public ::testing::Test {
protected:
    // std::filesystem::temp_directory_path reads TMPDIR, which leads both functions under test
    // into mTemporary.
    GalleryTemporaryFoldersTest() { mEnvironment.Set("TMPDIR", mTemporary.Path().string()); }

    // Declared before mEnvironment and thus destroyed after it: the folder outlasts the object
    // that set TMPDIR to it.
    Velmara::Testing::TempFolder mTemporary;
    Velmara::Testing::ScopedEnvironment mEnvironment;
};

TEST_F(GalleryTemporaryFoldersTest, AFolderIsNamedForItsKindAndProcess)
{
    const fs::path folder = MakeGalleryTemporaryFolder("files");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(folder.parent_path(), mTemporary.Path());
    const std::string prefix = "toolkit-gallery-files-" + std::to_string(::getpid()) + "-";
    EXPECT_TRUE(folder.filename().string().starts_with(prefix)) << folder;
    EXPECT_EQ(folder.filename().string().size(), prefix.size() + 6);
}

TEST_F(GalleryTemporaryFoldersTest, OnlyTheFoldersOfGalleriesThatNoLongerRunAreRemoved)
{
    const std::string ended = std::to_string(Testing::EndedProcess());
    const fs::path running = MakeGalleryTemporaryFolder("presets");
    const std::string presets = mTemporary.MakeFolder("toolkit-gallery-presets-" + ended + "-Ab12Cd");
    // A nested file makes the folder non-empty, so only a recursive removal passes.
    mTemporary.WriteFile("toolkit-gallery-presets-" + ended + "-Ab12Cd/User/Bank/Preset", "x");
    const std::string files = mTemporary.MakeFolder("toolkit-gallery-files-" + ended + "-Zz99yy");
    // Left alone: a name without a process, another name, a file, a link and its folder.
    const std::string unnamed = mTemporary.MakeFolder("toolkit-gallery-files-Ab12Cd");
    const std::string other = mTemporary.MakeFolder("other-" + ended + "-Ab12Cd");
    const std::string file = mTemporary.WriteFile("toolkit-gallery-files-" + ended + "-Qq11ww", "a file");
    const std::string target = mTemporary.MakeFolder("kept");
    // The link's name matches a stale folder in full; only its being a link protects it and its
    // target.
    const fs::path link = mTemporary.Path() / ("toolkit-gallery-files-" + ended + "-Ll22kk");
    fs::create_directory_symlink(target, link);

    EXPECT_EQ(RemoveStaleGalleryFolders(), 2u);

    EXPECT_FALSE(fs::exists(presets));
    EXPECT_FALSE(fs::exists(files));
    for (const fs::path& kept :
         {running, fs::path(unnamed), fs::path(other), fs::path(file), fs::path(target)})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    // fs::exists follows links and would report on the target, so the link itself is checked here.
    EXPECT_TRUE(fs::is_symlink(link));
}

TEST_F(GalleryTemporaryFoldersTest, AnotherUsersFolderIsLeftAlone)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder to another user needs root";
    const std::string folder =
        mTemporary.MakeFolder("toolkit-gallery-files-" + std::to_string(Testing::EndedProcess()) + "-Ab12Cd");
    // The name and the ended process both call for removal, which leaves the owner as the one
    // reason to keep the folder. Changing the owner is what needs root above.
    ASSERT_EQ(::chown(folder.c_str(), 65534, 65534), 0);
    EXPECT_EQ(RemoveStaleGalleryFolders(), 0u);
    EXPECT_TRUE(fs::exists(folder));
}

}  // namespace
}  // namespace Velmara::Gallery
