// The file multi-column browser's tree: what it lists from disk, the factory flag, the order and
// which entries the user may remove.

#include "jucevelmaralib/src/Browser/MCBFileBrowserTree.h"
#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/Browser/testing/MCBTestTree.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

namespace fs = std::filesystem;
using BrowserTesting::Describe;
using BrowserTesting::ExpectLinked;
using BrowserTesting::MakeMCBTree;
using StringList = std::vector<std::string>;

class MCBFileBrowserTreeTest : public ::testing::Test {
protected:
    MCBFileListing Listing(const std::string& extensions = ".wav")
    {
        return {.rootFolder = folder.Path() / "res",
                .rootSubFolders = MCBRootSubFolders("Samples", true, false),
                .extensions = MCBExtensions(extensions, "")};
    }
    void Files(std::initializer_list<std::string> paths)
    {
        for (const std::string& path : paths)
            path.ends_with("/") ? (void)folder.MakeFolder(path) : (void)folder.WriteFile(path, "x");
    }

    Velmara::Testing::TempFolder folder;
};

TEST(MCBFileListingTest, AttributesGiveTheSubFoldersAndExtensions)
{
    EXPECT_EQ(MCBRootSubFolders("Samples\\Drums", true, false),
              (StringList{"Samples/Drums/Factory", "Samples/Drums/User"}));
    EXPECT_EQ(MCBRootSubFolders("Drums", true, true), (StringList{"Factory/Drums", "User/Drums"}));
    EXPECT_EQ(MCBRootSubFolders("Drums", false, true), StringList{"Drums"});
    EXPECT_EQ(MCBExtensions(".wav;;.AIF", "*.mp3"), (StringList{".wav", ".AIF"}));
    EXPECT_EQ(MCBExtensions("", "*.wav;;x.aif;*.aif"), (StringList{".wav", ".aif"}));
    MCBFileListing listing;
    SetIgnoredFolders(listing, "all;Old");
    EXPECT_EQ(listing.ignoredFolders, (StringList{"all", "Old"}));
    EXPECT_TRUE(listing.ignoreAllSubFolders);
}

TEST_F(MCBFileBrowserTreeTest, AFileMovedByARuleFromBelowTheFirstColumnKeepsItsPathOnDisk)
{
    Files({"res/Samples/Factory/Drums/Acoustic/Kick.wav", "res/Samples/Factory/Drums/Snare.wav"});
    auto root = BuildMCBFileTree(Listing(), {});
    MCBTreeNode* acoustic = root->FindByPath("Drums/Acoustic");
    ASSERT_NE(acoustic, nullptr);
    MCBTreeNode* moved = MCBTreeNode::MoveNodeByRule(*root, *acoustic, "Kicks", "Kick.wav");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(fs::path(moved->GetPath(false)), folder.Path() / "res/Samples/Factory/Drums/Acoustic/Kick.wav");
    MCBTreeNode* snare = MCBTreeNode::MoveNodeByRule(*root, *root->FindByPath("Drums"), "Kicks", "Snare.wav");
    ASSERT_NE(snare, nullptr);
    EXPECT_EQ(fs::path(snare->GetPath(false)), folder.Path() / "res/Samples/Factory/Drums/Snare.wav");
}

TEST_F(MCBFileBrowserTreeTest, ListedExtensionsAnyCaseAndNoLinksOrDotFolders)
{
    Files({"res/Samples/Factory/Drums/a.WAV", "res/Samples/Factory/Drums/b.aif",
           "res/Samples/Factory/Drums/c.mp3", "res/Samples/Factory/Drums/.svn/d.wav",
           "res/Samples/Factory/Drums/Old/e.wav"});
    fs::create_symlink(folder.Path() / "res/Samples/Factory/Drums/a.WAV",
                       folder.Path() / "res/Samples/Factory/Drums/l.wav");
    struct Case {
        const char* extensions;
        const char* ignored;
        const char* tree;
    };
    for (const Case c : {Case{".wav;.AIF", "", "Drums(Old(e.wav), a.WAV, b.aif)"},
                         Case{".wav;.AIF;.svn", "Old", "Drums(.svn(d.wav), a.WAV, b.aif)"},
                         Case{"", "Old", "Drums(.svn(d.wav), Old(e.wav), a.WAV, b.aif, c.mp3)"}}) {
        SCOPED_TRACE(c.extensions);
        MCBFileListing listing = Listing(c.extensions);
        SetIgnoredFolders(listing, c.ignored);
        auto root = BuildMCBFileTree(listing, {});
        SortMCBFileTree(*root, false);
        EXPECT_EQ(Describe(*root), c.tree);
        ExpectLinked(*root);
    }
}

TEST_F(MCBFileBrowserTreeTest, IgnoringAllKeepsTheFirstColumnsFoldersButOnlyFilesBelow)
{
    Files({"res/Samples/Factory/Kits/Deep/a.wav", "res/Samples/Factory/Kits/b.wav"});
    MCBFileListing listing = Listing();
    SetIgnoredFolders(listing, "all");
    auto root = BuildMCBFileTree(listing, {});
    EXPECT_EQ(Describe(*root), "Kits(b.wav)");
}

TEST_F(MCBFileBrowserTreeTest, PathsAreRealAndFactoryContentIsRemovableOnlyInSoundDesignMode)
{
    Files({"res/Samples/Factory/Drums/Kick.wav", "res/Samples/Factory/top.wav",
           "res/Samples/User/User/Mine.wav", "mine/Loops/Loop.wav"});
    const fs::path mine = folder.Path() / "mine";
    auto root = BuildMCBFileTree(Listing(), {mine});
    SortMCBFileTree(*root, false);
    ASSERT_EQ(Describe(*root),
              "Drums(Kick.wav), " + mine.string() + "(Loops(Loop.wav)), top.wav, User(Mine.wav)");

    struct Case {
        const char* path;  // "~": below the user folder
        int column;
        bool factory;
        bool removable;
        bool removableInSoundDesign;
    };
    ASSERT_EQ(root->childIndex.count(mine.string()), 1u);
    MCBTreeNode* user = root->childIndex.at(mine.string());
    for (const Case c : {Case{"Drums", 0, true, false, true}, Case{"Drums/Kick.wav", 1, true, false, true},
                         Case{"top.wav", 0, true, false, true}, Case{"User/Mine.wav", 1, false, true, true},
                         Case{"~", 0, false, true, true}, Case{"~/Loops/Loop.wav", 2, false, false, false}}) {
        SCOPED_TRACE(c.path);
        const std::string path = c.path;
        MCBTreeNode* node = path.starts_with("~") ? user->FindByPath(path.substr(1)) : root->FindByPath(path);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->isFactory, c.factory);
        EXPECT_EQ(IsRemovableMCBItem(*node, c.column, false), c.removable);
        EXPECT_EQ(IsRemovableMCBItem(*node, c.column, true), c.removableInSoundDesign);
        if (node->IsLeaf()) {
            EXPECT_TRUE(fs::is_regular_file(node->GetPath(false))) << node->GetPath(false);
        }
    }
}

TEST_F(MCBFileBrowserTreeTest, TheSelectionFollowsTheBoundPathOrNameAndElseTheFirstLeafStandsIn)
{
    Files({"res/Samples/Factory/Drums/Kick.wav", "res/Samples/Factory/Drums/Snare.wav"});
    auto root = BuildMCBFileTree(Listing(), {});
    SortMCBFileTree(*root, false);
    root->AddChild(MCBTreeNode::MakeTreeNode("None", true)).isDefault = true;
    MCBTreeNode* kick = root->FindByPath("Drums/Kick.wav");
    MCBTreeNode* snare = root->FindByPath("Drums/Snare.wav");
    const fs::path res = folder.Path() / "res";
    const std::string snarePath = (res / "Samples/Factory/Drums/Snare.wav").string();
    std::string windowsPath = snarePath;
    std::replace(windowsPath.begin(), windowsPath.end(), '/', '\\');
    struct Case {
        const char* what;
        MCBSelectionSource source;
        MCBTreeNode* node;
        bool fromDefault;
    };
    const Case cases[] = {
        {"nothing bound", {.rootFolder = res}, kick, true},
        {"a path", {.rootFolder = res, .pathBound = true, .path = snarePath}, snare, false},
        {"a path written with backslashes",
         {.rootFolder = res, .pathBound = true, .path = windowsPath},
         snare,
         false},
        {"a path of nothing", {.rootFolder = res, .pathBound = true, .path = snarePath + "x"}, kick, true},
        {"no path, a dummy item",
         {.rootFolder = res, .pathBound = true, .hasDummyItem = true},
         root->FindByPath("None"),
         false},
        {"no path, a default item",
         {.rootFolder = res, .pathBound = true, .defaultItem = "Samples\\Factory\\Drums\\Snare.wav"},
         snare,
         false},
        {"a name", {.rootFolder = res, .nameBound = true, .name = "Snare"}, snare, false},
        {"a name of nothing", {.rootFolder = res, .nameBound = true, .name = "Clap"}, kick, false},
        {"only a default item",
         {.rootFolder = res, .defaultItem = "Samples/Factory/Drums/Snare.wav"},
         snare,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MCBNodeToSelect found = FindMCBFileToSelect(root.get(), c.source);
        EXPECT_EQ(found.node, c.node);
        EXPECT_EQ(found.fromDefault, c.fromDefault);
    }
    EXPECT_EQ(FindMCBFileToSelect(nullptr, {}).node, nullptr);
}

TEST(MCBFactoryPathTest, AFolderNamedFactoryAboveTheLastElementMarksFactoryContent)
{
    struct Case {
        const char* path;
        bool factory;
    };
    for (const Case c : {Case{"/res/Samples/Factory/Drums", true}, Case{"/res/Samples/Factory", false},
                         Case{"/res/My Factory/Drums", false}, Case{"/res/Factory2/Drums", false},
                         Case{"/samples/Factory/Samples/Kits", true}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(IsFactoryPath(c.path), c.factory);
    }
}

TEST_F(MCBFileBrowserTreeTest, AGoneRootLeavesAnEmptyTreeAndAGoneUserFolderIsLeftOut)
{
    Velmara::Testing::LogCapture log({"filesystem"});
    auto empty = BuildMCBFileTree(Listing(), {});
    EXPECT_TRUE(empty->children.empty());
    EXPECT_EQ(empty->depth, -1);
    EXPECT_EQ(
        log.LinesWith("Root folder \"" + (folder.Path() / "res").string() + "\"not found on disk").size(),
        1u);

    Files({"mine/a.wav"});
    auto withUser = BuildMCBFileTree(Listing(), {folder.Path() / "gone", folder.Path() / "mine"});
    EXPECT_EQ(Describe(*withUser), (folder.Path() / "mine").string() + "(a.wav)");
    EXPECT_EQ(log.LinesWith("/gone\" not found on disk. Did not add it to the data-tree.").size(), 1u);
    EXPECT_EQ(log.LinesWith("/Samples/User\" not found on disk. Cannot create data tree").size(), 1u);
}

TEST(MCBFileTreeOrderTest, FactoryFirstThenFoldersThenNaturalNamesTiesByBytesAndUserLast)
{
    // "a1c" and "a1b" are equal in natural order (digit runs decide), so their bytes do.
    auto root = MakeMCBTree({"User/u", "Kick 10", "Zed/z", "Kick 2", "Factory/f", "a1c", "a1b", "Bass/b"});
    SortMCBFileTree(*root, false);
    EXPECT_EQ(Describe(*root), "Factory(f), Bass(b), Zed(z), a1b, a1c, Kick 2, Kick 10, User(u)");
    ExpectLinked(*root);
}

TEST(MCBFileTreeOrderTest, OrderPrefixesAreCutAfterSortingByThem)
{
    auto root = MakeMCBTree({"Drums 01/w", "02 - Bass/x", "1-Drums/z", "01 - Drums/y"});
    SortMCBFileTree(*root, true);
    EXPECT_EQ(Describe(*root), "Drums(y), 1-Drums(z), Bass(x), Drums 01(w)");
    ExpectLinked(*root);
}

TEST(MCBFileTreeOrderTest, EntriesTheBrowserMadeAreNeverRemovable)
{
    auto root = MakeMCBTree({"Misc/None"});
    EXPECT_FALSE(IsRemovableMCBItem(*root->FindByPath("Misc"), 0, true));
    EXPECT_FALSE(IsRemovableMCBItem(*root->FindByPath("Misc/None"), 1, true));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
