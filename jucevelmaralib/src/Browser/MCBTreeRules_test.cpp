// Reshaping a multi-column browser's tree: moves by rule, order rules, regrouping, merging names.

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/Browser/testing/MCBTestTree.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using BrowserTesting::Describe;
using BrowserTesting::ExpectLinked;
using BrowserTesting::MakeMCBTree;

TEST(MCBTreeRulesTest, AMovedChildGoesLastWithItsPathMadeWhole)
{
    auto root = MakeMCBTree({"Synth/Bass/a.xml", "Synth/Lead"});
    MCBTreeNode* bass = root->FindByPath("Synth/Bass");
    MCBTreeNode* moved = MCBTreeNode::MoveNodeByRule(*root, *bass, "Keep/Low", "a.xml");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved, root->FindByPath("Keep/Low/a.xml"));
    // Only the source's own part is put before the name: "Bass", without "Synth".
    EXPECT_EQ(moved->PathText(), (std::filesystem::path("Bass") / "a.xml").string());
    EXPECT_TRUE(moved->hasAbsolutePath);
    EXPECT_EQ(moved->depth, 2);
    // MoveNodeByRule does not prune, so the slot it emptied still shows.
    EXPECT_EQ(Describe(*root), "Synth(Bass(<empty>), Lead), Keep(Low(a.xml))");
}

TEST(MCBTreeRulesTest, ALegacyDestinationRemovesTheChild)
{
    auto root = MakeMCBTree({"Synth/Old", "Synth/New"});
    MCBTreeNode* synth = root->FindByPath("Synth");
    EXPECT_EQ(MCBTreeNode::MoveNodeByRule(*root, *synth, "##LEGACY", "Old"), nullptr);
    EXPECT_EQ(Describe(*root), "Synth(New)");
    ExpectLinked(*root);
}

TEST(MCBTreeRulesTest, AMissingChildOrADestinationInsideTheChildMovesNothing)
{
    auto root = MakeMCBTree({"Synth/Bass/a"});
    MCBTreeNode* synth = root->FindByPath("Synth");
    // No "Else" folder may be left behind by the failed move.
    EXPECT_EQ(MCBTreeNode::MoveNodeByRule(*root, *synth, "Else", "Lead"), nullptr);
    // Seen from Synth the destination starts inside Bass, the very child to be moved.
    EXPECT_EQ(MCBTreeNode::MoveNodeByRule(*synth, *synth, "Bass/Deeper", "Bass"), nullptr);
    EXPECT_EQ(Describe(*root), "Synth(Bass(a))");
    ExpectLinked(*root);
}

TEST(MCBTreeRulesTest, ARootOrderPutsTheListedFoldersLastInTheirOrder)
{
    auto root = MakeMCBTree({"User/u", "Factory/f", "Packs/p", "Extra/e"});
    // An empty destination is the tree itself: each listed folder is taken out and appended again,
    // so the unlisted ones end up in front.
    root->ApplyOrder({BrowserRule{"##ROOT", {{"Factory", ""}, {"User", ""}}}});
    EXPECT_EQ(Describe(*root), "Packs(p), Extra(e), Factory(f), User(u)");
    ExpectLinked(*root);
}

TEST(MCBTreeRulesTest, AGroupEntryMovesEveryChildOfTheGroupAndDropsTheEmptiedGroup)
{
    auto root = MakeMCBTree({"Synth/Old/a", "Synth/Old/b", "Synth/Lead", "Keys/k"});
    // "Classic" is made inside Synth, the rule's folder; the second rule finds no folder and
    // leaves Keys alone.
    root->ApplyOrder({BrowserRule{"Synth", {{"Synth/Old/*", "Classic"}, {"Lead", "##LEGACY"}}},
                      BrowserRule{"Missing", {{"Keys", ""}}}});
    EXPECT_EQ(Describe(*root), "Synth(Classic(a, b)), Keys(k)");
    ExpectLinked(*root);
}

TEST(MCBTreeRulesTest, RegroupingMovesThePrefixedChildrenAndCutsThePrefixAndSeparator)
{
    // "BS" and "BS_" match the prefix but hold nothing after the separator, so they move with
    // their names unchanged.
    auto root = MakeMCBTree({"Synth/BS_Deep", "Synth/BS_Sub", "Synth/LD_Saw", "Synth/BS", "Synth/BS_"});
    root->RegroupAndRename({BrowserRule{"Synth", {{"Low/Bass", "BS"}, {"##LEGACY", "LD"}}}});
    // Synth stays although it is empty, as only its own children are pruned.
    EXPECT_EQ(Describe(*root), "Synth, Low(Bass(Deep, Sub, BS, BS_))");
    ExpectLinked(*root);
}

TEST(MCBTreeRulesTest, MergingGroupsLeavesByTheTextBeforeTheDelimiter)
{
    auto root = MakeMCBTree({"Bass - A", "Bass - B", "Lead - C", "Pad"});
    root->MergeSimilarNodes(" - ");
    EXPECT_EQ(Describe(*root), "Pad, Bass(A, B), Lead(C)");
    // The root's depth is -1, Bass has 0.
    EXPECT_EQ(root->FindByPath("Bass/B")->depth, 1);
    ExpectLinked(*root);
}

TEST(MCBTreeRulesTest, MergedGroupsIgnoreCaseAndKeepTheNameFirstMet)
{
    // "Bassline" starts with "Bass" but is a group of its own, as the whole text before the
    // delimiter counts.
    auto root = MakeMCBTree({"lead - X", "Bass - A", "LEAD - Y", "bass - B", "Bassline - C"});
    root->MergeSimilarNodes(" - ");
    EXPECT_EQ(Describe(*root), "Bass(A, B), Bassline(C), lead(X, Y)");
    ExpectLinked(*root);
}

TEST(MCBTreeRulesTest, AnExistingFolderTakesTheGroupAndHandsItsPathToItsChildren)
{
    auto root = MakeMCBTree({"Bass/Old", "Bass - New"});
    // The path differs from the folder's name, so the test can tell which of the two reaches the
    // child.
    root->FindByPath("Bass")->SetPath("Factory/Bass");
    root->MergeSimilarNodes(" - ");
    EXPECT_EQ(Describe(*root), "Bass(Old, New)");
    EXPECT_EQ(root->FindByPath("Bass")->PathText(), "");
    EXPECT_EQ(root->FindByPath("Bass/Old")->PathText(), "Factory/Bass/Old");
    // The leaf's name is cut but its path still holds the full old name.
    EXPECT_EQ(root->FindByPath("Bass/New")->PathText(), "Bass - New");
}

TEST(MCBTreeRulesTest, ALeafNamedLikeTheGroupKeepsTheSimilarLeavesWhereTheyAre)
{
    // The leaf "Bass" holds the name the folder would need.
    auto root = MakeMCBTree({"Bass", "Bass - A", "Lead - C"});
    root->MergeSimilarNodes(" - ");
    EXPECT_EQ(Describe(*root), "Bass, Bass - A, Lead(C)");
    ExpectLinked(*root);
}

TEST(MCBTreeRulesTest, MergingEveryNodeOfTheSubtreeNestsTheGroupsItMade)
{
    auto root = MakeMCBTree({"Synth/Bass - Sub - Deep", "Synth/Bass - Sub - Wide", "Synth/Bass - Reese"});
    // The visit goes on into the folders just made: Synth first yields Bass with "Sub - Deep",
    // "Sub - Wide" and "Reese", then Bass yields Sub.
    root->ForEachInSubtree([](MCBTreeNode& node) { node.MergeSimilarNodes(" - "); });
    EXPECT_EQ(Describe(*root), "Synth(Bass(Reese, Sub(Deep, Wide)))");
    ExpectLinked(*root);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
