/*
 * Runs the file functions on a real temporary folder and compares both the content and the
 * complete set of names afterwards, so a leftover or a wrongly deleted file shows up. The stale
 * files are made by hand with fitting names, which stands in for a crash in the middle of a save.
 */
#include "basictools/files/AtomicFile.h"

#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace Velmara {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
protected:
    fs::path Target() const { return mFolder.Path() / "ts.pref.xml"; }

    // The names in the folder.
    std::set<std::string> Names() const
    {
        // A set makes the comparison independent of the order in which the folder lists its
        // entries.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(mFolder.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    Testing::TempFolder mFolder;
};

TEST_F(AtomicFileTest, ReplacesTheContentAndLeavesNoTemporaryBehind)
{
    mFolder.WriteFile("ts.pref.xml", "old");
    ASSERT_TRUE(WriteFileAtomically(Target(), "new"));
    EXPECT_EQ(Testing::ReadFile(Target()), "new");
    // The set has a single name, so a temporary left beside the target would fail here.
    EXPECT_EQ(Names(), std::set<std::string>{"ts.pref.xml"});
}

TEST_F(AtomicFileTest, RemovesOnlyTheTemporariesOfItsOwnNaming)
{
    mFolder.WriteFile("ts.pref.xml", "kept");
    // What a crash between mkstemp and the rename leaves behind.
    const std::set<std::string> stale = {"ts.pref.xml.tmpAb12Cd", "ts.pref.xml.tmp000000"};
    // Names a user may give files of their own, a folder and a link named as ours.
    const std::set<std::string> foreign = {
        "ts.pref.xml.tmp",       "ts.pref.xml.tmpAb12C", "ts.pref.xml.tmpAb12Cd7", "ts.pref.xml.tmp-b12Cd",
        "ts.pref.xml.tmp Ab12C", "other.xml.tmpAb12Cd",  "ts.pref.xmlx.tmpAb12Cd", "notes.txt",
        "ts.pref.xml.tmpFolder", "ts.pref.xml.tmpLinkXY"};
    for (const std::string& name : stale)
        mFolder.WriteFile(name, "<rootnode>");
    // The two names skipped here become a folder and a link below. "Folder" and "LinkXY" are six
    // letters each, so these names pass the name test and only the file type keeps them from being
    // removed.
    for (const std::string& name : foreign)
        if (name != "ts.pref.xml.tmpFolder" && name != "ts.pref.xml.tmpLinkXY")
            mFolder.WriteFile(name, "user");
    mFolder.MakeFolder("ts.pref.xml.tmpFolder");
    fs::create_symlink(mFolder.Path() / "notes.txt", mFolder.Path() / "ts.pref.xml.tmpLinkXY");

    // The foreign names each miss one condition: five or seven letters instead of six, a dash or a
    // blank among them, another target name, no letters at all, or the wrong file type.
    EXPECT_EQ(RemoveStaleTemporaries(Target()), stale.size());

    std::set<std::string> left = foreign;
    left.insert("ts.pref.xml");
    EXPECT_EQ(Names(), left);
    // The link's target must survive as well, not just the link.
    EXPECT_EQ(Testing::ReadFile(mFolder.Path() / "notes.txt"), "user");
}

// A new file gets the mode the user's umask gives new files; a replaced one keeps its own.
TEST_F(AtomicFileTest, ANewFileFollowsTheUmaskAndAReplacedOneKeepsItsMode)
{
    struct Case {
        mode_t umask;
        // The mode of the file before the write; without a value the target does not exist.
        std::optional<fs::perms> existing;
        fs::perms expected;
    };
    using P = fs::perms;
    // For new files the mode is 0666 less the mask: 077 gives 0600, 022 gives 0644 and 002 gives
    // 0664. In the last case the old file's 0640 wins, although the mask 077 would take the
    // group's read bit away.
    const Case cases[] = {
        {077, std::nullopt, P::owner_read | P::owner_write},
        {022, std::nullopt, P::owner_read | P::owner_write | P::group_read | P::others_read},
        {002, std::nullopt, P::owner_read | P::owner_write | P::group_read | P::group_write | P::others_read},
        {077, P::owner_read | P::owner_write | P::group_read, P::owner_read | P::owner_write | P::group_read},
    };
    for (const Case& c : cases) {
        // Each case starts without a target, or the file of the case before would lend its mode to
        // a new one.
        fs::remove(Target());
        if (c.existing) {
            mFolder.WriteFile("ts.pref.xml", "old");
            fs::permissions(Target(), *c.existing);
        }
        // The mask belongs to the whole process, so it is put back before the assertions, which
        // may leave the test early.
        const mode_t before = ::umask(c.umask);
        const bool written = WriteFileAtomically(Target(), "new");
        ::umask(before);
        ASSERT_TRUE(written);
        EXPECT_EQ(fs::status(Target()).permissions(), c.expected) << "umask " << std::oct << c.umask;
    }
}

TEST_F(AtomicFileTest, AWriterWithoutAStartOfItsOwnClearsTheTemporariesAsItWrites)
{
    mFolder.WriteFile("ts.pref.xml", "old");
    mFolder.WriteFile("ts.pref.xml.tmpAb12Cd", "what a crash left");
    mFolder.WriteFile("notes.txt.tmpAb12Cd", "another file's");
    ASSERT_TRUE(WriteFileAtomicallyClearingStale(Target(), "new"));
    EXPECT_EQ(Testing::ReadFile(Target()), "new");
    // The temporary of notes.txt stays: only names that start with the target's own are cleared.
    EXPECT_EQ(Names(), (std::set<std::string>{"notes.txt.tmpAb12Cd", "ts.pref.xml"}));
}

TEST_F(AtomicFileTest, ADamagedFileMovedAsideNeverReplacesAnEarlierCopy)
{
    mFolder.WriteFile("ts.pref.xml", "first damage");
    const auto first = MoveAsideAsCorrupt(Target());
    mFolder.WriteFile("ts.pref.xml", "second damage");
    // Both moves usually fall into the same second and so want the same time stamp; the second
    // copy then gets "-2" appended.
    const auto second = MoveAsideAsCorrupt(Target());
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    for (const auto& copy : {*first, *second}) {
        EXPECT_EQ(copy.parent_path(), mFolder.Path());
        EXPECT_TRUE(copy.filename().string().starts_with("ts.pref.xml.corrupt-")) << copy;
    }
    EXPECT_EQ(Testing::ReadFile(*first), "first damage");
    EXPECT_EQ(Testing::ReadFile(*second), "second damage");
    EXPECT_FALSE(fs::exists(Target()));
    // The second move took the target away, so the rename fails for a reason other than a taken
    // name and the search for a name stops.
    EXPECT_EQ(MoveAsideAsCorrupt(Target()), std::nullopt) << "nothing to move";
}

TEST_F(AtomicFileTest, MissingFolderRemovesNothing)
{
    EXPECT_EQ(RemoveStaleTemporaries(mFolder.Path() / "absent" / "ts.pref.xml"), 0u);
}

}  // namespace
}  // namespace Velmara
