// The multi-column browser's tree nodes: names and paths, adding and removing children, lookups.

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/Browser/testing/MCBTestTree.h"

#include "basictools/testing/LogCapture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using BrowserTesting::Describe;
using BrowserTesting::ExpectLinked;
using BrowserTesting::MakeMCBTree;
using ::testing::HasSubstr;

struct DisplayNameCase {
    const char* name;
    const char* shown;
};

class FileNodeDisplayName : public ::testing::TestWithParam<DisplayNameCase> {};

TEST_P(FileNodeDisplayName, ShowsTheStemOfTheLastPart)
{
    const MCBFileBrowserTreeNode node(GetParam().name, true);
    EXPECT_EQ(node.GetDisplayName(), GetParam().shown);
    EXPECT_EQ(node.GetName(), GetParam().name);
}

// Just the last dot of the last part cuts, so "a.b.c" keeps "a.b". Both kinds of slash separate:
// in the fourth case the backslash comes last and leaves "Break". The dot of "v1.2/Lead" lies
// before the separator and has no effect.
INSTANTIATE_TEST_SUITE_P(
    Names, FileNodeDisplayName,
    ::testing::Values(DisplayNameCase{"a.b.c", "a.b"}, DisplayNameCase{"Bass.wav", "Bass"},
                      DisplayNameCase{"Kits\\Snare.wav", "Snare"},
                      DisplayNameCase{"Kits/Loops\\Break", "Break"}, DisplayNameCase{"v1.2/Lead", "Lead"},
                      DisplayNameCase{".hidden", ""}, DisplayNameCase{"Plain", "Plain"}));

TEST(MCBTreeNodeTest, ANodeMadeFromANameHoldsItAsItsPathAndStartsDetached)
{
    const MCBTreeNode node("Pads", false);
    EXPECT_EQ(node.PathText(), "Pads");
    EXPECT_EQ(node.parent, nullptr);
    EXPECT_FALSE(node.indexInParent.has_value());
    EXPECT_TRUE(node.isFactory);
    EXPECT_FALSE(node.isDefault);
    // Unlike the constructor that copies the name, MakeTreeNode leaves the path empty, so such a
    // node adds nothing to a plain path.
    EXPECT_EQ(MCBTreeNode::MakeTreeNode("Pads", true)->PathText(), "");
}

TEST(MCBTreeNodeTest, APlainPathJoinsTheParentsPartsWithoutSeparator)
{
    // The slashes belong to the given paths; joining adds none. Plain nodes ignore folderOnly,
    // hence the two equal results.
    MCBTreeNode root("", "lib/", false);
    MCBTreeNode& folder = root.AddChild(std::make_unique<MCBTreeNode>("Synth", "Synth/", false));
    const MCBTreeNode& leaf = folder.AddChild(std::make_unique<MCBTreeNode>("a", "a.xml", true));
    EXPECT_EQ(leaf.GetPath(false), "lib/Synth/a.xml");
    EXPECT_EQ(leaf.GetPath(true), "lib/Synth/a.xml");
}

TEST(MCBTreeNodeTest, AFilePathJoinsWithSlashesAndTheFolderOnlyFormEndsAtTheFolder)
{
    MCBFileBrowserTreeNode root("", "/lib", false);
    // F gets its name as its path, and each level below the root puts a slash in front: "/lib",
    // "/lib/F", "/lib/F/s.wav". The folder-only form drops the last part but keeps that slash.
    auto& folder = root.AddChild(std::make_unique<MCBFileBrowserTreeNode>("F", false));
    const auto& file = folder.AddChild(std::make_unique<MCBFileBrowserTreeNode>("s.wav", true));
    EXPECT_EQ(folder.GetPath(false), "/lib/F");
    EXPECT_EQ(file.GetPath(false), "/lib/F/s.wav");
    EXPECT_EQ(file.GetPath(true), "/lib/F/");
    EXPECT_EQ(root.GetPath(true), "");

    auto& absolute = folder.AddChild(std::make_unique<MCBFileBrowserTreeNode>("u", "/home/u", false));
    // From here on the parent is left out of the path, although the node still hangs below F.
    absolute.hasAbsolutePath = true;
    EXPECT_EQ(absolute.GetPath(false), "/home/u");
    EXPECT_EQ(absolute.GetPath(true), "");
}

TEST(MCBTreeNodeTest, AnAddedSubtreeTakesTheDepthsBelowItsNewParent)
{
    auto root = MakeMCBTree({"Keys/"});
    auto branch = std::make_unique<MCBTreeNode>("Pianos", false);
    // Set before the children come, so that Grand gets 6 and Bright 7. Below Keys at depth 0 the
    // whole branch shifts by 0 + 1 - 5 = -4, giving 1, 2 and 3.
    branch->depth = 5;
    branch->AddChild(std::make_unique<MCBTreeNode>("Grand", false))
        .AddChild(std::make_unique<MCBTreeNode>("Bright", true));
    MCBTreeNode& keys = *root->FindByPath("Keys");
    keys.AddChild(std::move(branch));
    EXPECT_EQ(root->FindByPath("Keys/Pianos")->depth, 1);
    EXPECT_EQ(root->FindByPath("Keys/Pianos/Grand/Bright")->depth, 3);
    ExpectLinked(*root);
}

TEST(MCBTreeNodeTest, AddingToALeafReportsTheAssertionThatThrowsWhereConfigured)
{
    // With this capture the failed assertion throws. The check stands before AddChild's first
    // change, so the leaf has no child afterwards.
    Velmara::Testing::LogCapture log({"gui"});
    MCBTreeNode leaf("a", true);
    try {
        leaf.AddChild(std::make_unique<MCBTreeNode>("b", true));
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "!IsLeaf()");
    }
    // Fatal, because the next lines read element 0.
    ASSERT_EQ(log.ErrorLines().size(), 1u);
    EXPECT_THAT(log.ErrorLines()[0], HasSubstr("assert fail  => !IsLeaf()\nat file : MCBTreeNode"));
    EXPECT_THAT(log.ErrorLines()[0],
                HasSubstr("\nMCBTreeNode::AddChild: node cannot be a leaf (dangles the unique_ptr)"));
    EXPECT_TRUE(leaf.children.empty());
}

TEST(MCBTreeNodeTest, AddingToALeafWhereAssertionsAreQuietAddsTheChild)
{
    // Here the assertion neither throws nor logs, so AddChild runs to its end: the node stays a
    // leaf by its flag and yet owns and finds b.
    Velmara::Testing::LogCapture log({"gui"}, "assert");
    MCBTreeNode leaf("a", true);
    leaf.AddChild(std::make_unique<MCBTreeNode>("b", true));
    EXPECT_EQ(leaf.FindByPath("b"), leaf.children.front().get());
    EXPECT_TRUE(log.Lines().empty());
}

TEST(MCBTreeNodeTest, RenamingAChildKeepsItsParentsIndexInStep)
{
    auto root = MakeMCBTree({"Bass", "Lead"});
    MCBTreeNode* bass = root->FindByPath("Bass");
    // The node is the same object under both names, so bass stays valid; what moves is its entry
    // in the parent's childIndex.
    bass->SetName("Sub");
    EXPECT_EQ(root->FindByPath("Bass"), nullptr);
    EXPECT_EQ(root->FindByPath("Sub"), bass);
    ExpectLinked(*root);
}

struct PathCase {
    const char* path;
    const char* found;  // the name found, "" for the node itself, null for none
};

class MCBFindByPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(MCBFindByPath, DescendsThroughTheNames)
{
    auto root = MakeMCBTree({"Keys/Pianos/Grand", "Pads/"});
    const MCBTreeNode* found = root->FindByPath(GetParam().path);
    // Handled apart, since a null pointer cannot be compared with a name as text.
    if (GetParam().found == nullptr) {
        EXPECT_EQ(found, nullptr);
        return;
    }
    ASSERT_NE(found, nullptr) << GetParam().path;
    EXPECT_EQ(found->GetName(), GetParam().found);
}

// Leading, doubled and trailing slashes yield no piece, so "/Keys//Pianos/" reads as Keys, Pianos.
// "Keys/Grand" fails because no level may be skipped, "keys" because case counts, and the empty
// path gives the root, whose name is empty.
INSTANTIATE_TEST_SUITE_P(Paths, MCBFindByPath,
                         ::testing::Values(PathCase{"Keys/Pianos/Grand", "Grand"},
                                           PathCase{"/Keys//Pianos/", "Pianos"}, PathCase{"", ""},
                                           PathCase{"Keys/Grand", nullptr}, PathCase{"Pads/x", nullptr},
                                           PathCase{"keys", nullptr}));

TEST(MCBTreeNodeTest, EnsuringAPathTwiceMakesItsFoldersOnce)
{
    auto root = MakeMCBTree({"Keys/"});
    // The first call finds Keys and makes a and b; the second finds all three. The last piece
    // becomes a folder too, as EnsurePath makes no leaves.
    MCBTreeNode& first = root->EnsurePath("Keys/a/b");
    MCBTreeNode& second = root->EnsurePath("Keys/a/b");
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(Describe(*root), "Keys(a(b))");
    EXPECT_FALSE(first.IsLeaf());
    ExpectLinked(*root);
}

TEST(MCBTreeNodeTest, TheIndexPathAndTheFirstColumnAncestorReadUpToTheRoot)
{
    auto root = MakeMCBTree({"Keys/", "Pads/Soft/Warm", "Pads/Soft/Cold"});
    MCBTreeNode* cold = root->FindByPath("Pads/Soft/Cold");
    // Pads is slot 1 of the root, Soft slot 0 of Pads, Cold slot 1 of Soft. The root has no
    // position of its own and gives an empty list.
    EXPECT_EQ(cold->GetIndexPath(), (std::vector<std::int32_t>{1, 0, 1}));
    EXPECT_EQ(cold->GetFirstColumnAncestor(), root->FindByPath("Pads"));
    EXPECT_EQ(root->FindByPath("Pads")->GetFirstColumnAncestor(), root->FindByPath("Pads"));
    EXPECT_TRUE(root->GetIndexPath().empty());
}

TEST(MCBTreeNodeTest, SearchesRunPreOrderOverDescendantsOnly)
{
    auto root = MakeMCBTree({"Keys/Bright.xml", "Keys/Soft/Bright", "Bright/x", "Pads/Warm"});
    std::vector<MCBTreeNode*> found;
    root->CollectIf(found, [](const MCBTreeNode& node) { return node.GetName().starts_with("Bright"); });
    ASSERT_EQ(found.size(), 3u);
    // The order goes by position, not by depth: all of Keys, down to the leaf under Soft, comes
    // before the top-level folder Bright.
    EXPECT_EQ(found[0], root->FindByPath("Keys/Bright.xml"));
    EXPECT_EQ(found[1], root->FindByPath("Keys/Soft/Bright"));
    EXPECT_EQ(found[2], root->FindByPath("Bright"));

    // A plain node shows its full name, so "Bright.xml" does not match, and the top-level Bright
    // is a folder. That leaves the leaf under Soft.
    EXPECT_EQ(root->FindLeafByDisplayName("Bright"), root->FindByPath("Keys/Soft/Bright"));
    EXPECT_EQ(root->FindLeafByDisplayName("Pads"), nullptr);
    MCBTreeNode* keys = root->FindByPath("Keys");
    EXPECT_TRUE(keys->AnyIf([](const MCBTreeNode& node) { return node.GetName() == "Soft"; }));
    // Keys is where this search starts, so it is not tested itself.
    EXPECT_FALSE(keys->AnyIf([](const MCBTreeNode& node) { return node.GetName() == "Keys"; }));
    EXPECT_EQ(root->FirstLeaf(), root->FindByPath("Keys/Bright.xml"));
    EXPECT_EQ(MakeMCBTree({"Empty/"})->FirstLeaf(), nullptr);
}

TEST(MCBTreeNodeTest, CollectedLeavesKeepTheOrderOfTheGivenNodesAndTheirSubtrees)
{
    auto root = MakeMCBTree({"Keys/a", "Keys/Soft/b", "Pads/c", "d"});
    // List order wins over tree order: d comes first although it was added last, Keys gives a and
    // b, null is passed over, Pads gives c.
    const auto leaves = MCBTreeNode::CollectLeaves(
        {root->FindByPath("d"), root->FindByPath("Keys"), nullptr, root->FindByPath("Pads")});
    std::string names;
    for (const MCBTreeNode* leaf : leaves)
        names += std::string(leaf->GetName());
    EXPECT_EQ(names, "dabc");
}

TEST(MCBTreeNodeTest, RemovingTheMiddleChildMovesTheLaterOneUp)
{
    auto root = MakeMCBTree({"a", "b", "c"});
    root->RemoveChildAt(1);
    EXPECT_EQ(Describe(*root), "a, c");
    EXPECT_EQ(root->FindByPath("b"), nullptr);
    EXPECT_EQ(root->FindByPath("c")->indexInParent, 1);
    // Two children are left, so index 2 is out of range and nothing changes.
    root->RemoveChildAt(2);
    EXPECT_EQ(Describe(*root), "a, c");
    ExpectLinked(*root);
}

TEST(MCBTreeNodeTest, PruningDropsEmptySlotsAndChildlessFoldersOfOneLevel)
{
    auto root = MakeMCBTree({"A", "B/", "Moved", "C/"});
    // The move leaves slot 2 empty and gives C a child, which keeps C from being pruned; B is
    // still childless. PruneEmpty then drops slots 1 and 2, and C goes from position 3 to 1.
    ASSERT_NE(MCBTreeNode::MoveNodeByRule(*root, *root, "C", "Moved"), nullptr);
    EXPECT_EQ(Describe(*root), "A, B, <empty>, C(Moved)");
    root->PruneEmpty();
    EXPECT_EQ(Describe(*root), "A, C(Moved)");
    EXPECT_EQ(root->FindByPath("B"), nullptr);
    ExpectLinked(*root);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
