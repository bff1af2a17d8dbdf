/*
 * Runs the deletion and counting functions on real files in a temporary folder. The fixture puts
 * two samples below Samples/User/Drums and one in Outside, a sibling of the root that has to
 * survive.
 */
#include "jucevelmaralib/src/SampleBrowser/SampleDeletion.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using Velmara::Testing::LogCapture;
using Velmara::Testing::TempFolder;

class SampleDeletionTest : public ::testing::Test {
protected:
    SampleDeletionTest()
    {
        base.MakeFolder("Samples/User/Drums/Kicks");
        base.WriteFile("Samples/User/Drums/a.wav", "x");
        base.WriteFile("Samples/User/Drums/Kicks/k.wav", "x");
        base.WriteFile("Outside/keep.wav", "x");
    }
    fs::path Root() const { return base.Path() / "Samples"; }

    TempFolder base;
};

TEST_F(SampleDeletionTest, NothingOutsideTheRootIsDeleted)
{
    LogCapture log({"sample"});
    // The root itself, a path that starts below it but climbs out through "..", and a plain
    // sibling: each is refused with its own error, hence three lines.
    for (const char* path : {"Samples", "Samples/User/../../Outside/keep.wav", "Outside/keep.wav"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(DeleteBelowRoot(Root(), base.Path() / path));
    }
    EXPECT_TRUE(fs::exists(base.Path() / "Outside/keep.wav"));
    EXPECT_TRUE(fs::exists(Root() / "User/Drums/a.wav"));
    EXPECT_EQ(log.ErrorLines().size(), 3u);
}

TEST_F(SampleDeletionTest, AFolderGoesWithEverythingInIt)
{
    EXPECT_EQ(CountFilesBelow(Root() / "User/Drums"), 2u);
    EXPECT_TRUE(DeleteBelowRoot(Root(), Root() / "User/Drums"));
    EXPECT_FALSE(fs::exists(Root() / "User/Drums"));
    // The second attempt finds nothing there and answers false.
    EXPECT_FALSE(DeleteBelowRoot(Root(), Root() / "User/Drums"));
}

TEST_F(SampleDeletionTest, ALinkedFolderOutsideTheRootIsNeverEntered)
{
    fs::create_directory_symlink(base.Path() / "Outside", Root() / "User/Linked");
    fs::create_directory_symlink(base.Path() / "Outside", Root() / "User/Drums/Inner");
    // Still 2, a.wav and k.wav: keep.wav behind the Inner link is not counted.
    EXPECT_EQ(CountFilesBelow(Root() / "User/Drums"), 2u);
    {
        LogCapture log({"sample"});
        // The text of this path lies below the root, but the link leads to Outside, so it is
        // refused.
        EXPECT_FALSE(DeleteBelowRoot(Root(), Root() / "User/Linked/keep.wav"));
        EXPECT_EQ(log.ErrorLines().size(), 1u);
    }
    EXPECT_TRUE(DeleteBelowRoot(Root(), Root() / "User/Drums"));
    // The link itself sits inside the root and may go; its target stays.
    EXPECT_TRUE(DeleteBelowRoot(Root(), Root() / "User/Linked"));
    EXPECT_TRUE(fs::exists(base.Path() / "Outside/keep.wav"));
}

TEST_F(SampleDeletionTest, ARootReachedThroughALinkStillCounts)
{
    fs::create_directory_symlink(Root(), base.Path() / "Alias");
    EXPECT_TRUE(DeleteBelowRoot(base.Path() / "Alias", base.Path() / "Alias/User/Drums/a.wav"));
    EXPECT_FALSE(fs::exists(Root() / "User/Drums/a.wav"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
