// Moving through a multi-column browser's columns: neighbours across groups, wrapping, steps.

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/Browser/testing/MCBTestTree.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using BrowserTesting::MakeMCBTree;

// Two columns: G1, G2 and the empty G3; below them a, b | c, the empty E, d.
std::unique_ptr<MCBTreeNode> MakeColumns()
{
    // A trailing slash makes a childless folder, here E and G3. Read as one list, the second
    // column is a, b, c, E, d, and a step passes over E.
    return MakeMCBTree({"G1/a", "G1/b", "G2/c", "G2/E/", "G2/d", "G3/"});
}

struct NeighbourCase {
    const char* what;
    const char* from;
    bool forward;
    bool wrapInGroup;
    const char* to;
};

class MCBNeighbour : public ::testing::TestWithParam<NeighbourCase> {};

TEST_P(MCBNeighbour, ReadsTheColumnAsOneList)
{
    const NeighbourCase& c = GetParam();
    auto root = MakeColumns();
    MCBTreeNode* from = root->FindByPath(c.from);
    MCBTreeNode* to = c.forward ? MCBTreeNode::NextNode(from, c.wrapInGroup)
                                : MCBTreeNode::PreviousNode(from, c.wrapInGroup);
    // Both paths of a case must exist in MakeColumns: FindByPath returns null for a misspelt one,
    // and a null start has no neighbour.
    EXPECT_EQ(to, root->FindByPath(c.to)) << c.what << ": " << (to != nullptr ? to->GetName() : "null");
}

// From d, the last of its group, the two modes part: without wrapInGroup the step leaves G2, finds
// nothing in G3 and comes around to a; with it the step stays in G2 and lands on c. In the first
// column G3 is itself a childless folder, so G2 leads to G1.
INSTANTIATE_TEST_SUITE_P(
    Cases, MCBNeighbour,
    ::testing::Values(NeighbourCase{"into the next group", "G1/b", true, false, "G2/c"},
                      NeighbourCase{"over an empty folder", "G2/c", true, false, "G2/d"},
                      NeighbourCase{"past the column's end", "G2/d", true, false, "G1/a"},
                      NeighbourCase{"around its own group", "G2/d", true, true, "G2/c"},
                      NeighbourCase{"back into the previous group", "G2/c", false, false, "G1/b"},
                      NeighbourCase{"back past the column's start", "G1/a", false, false, "G2/d"},
                      NeighbourCase{"back around its own group", "G2/c", false, true, "G2/d"},
                      NeighbourCase{"first column past its empty end", "G2", true, false, "G1"},
                      NeighbourCase{"first column back around", "G1", false, false, "G2"}));

TEST(MCBTreeNavigationTest, ARootHasNoNeighbour)
{
    auto root = MakeColumns();
    EXPECT_EQ(MCBTreeNode::NextNode(root.get(), false), nullptr);
    EXPECT_EQ(MCBTreeNode::PreviousNode(nullptr, true), nullptr);
}

// E1 has just the equally empty E2 beside it, so wrapping inside H finds nothing to land on. The
// step then leaves the group even with wrapInGroup set, and a is the one usable node in either
// direction.
TEST(MCBTreeNavigationTest, AGroupOfEmptyFoldersEndsItsSiblingStepAndGoesOnToTheNextGroup)
{
    auto root = MakeMCBTree({"G1/a", "H/E1/", "H/E2/"});
    MCBTreeNode* e1 = root->FindByPath("H/E1");
    EXPECT_EQ(MCBTreeNode::NextNode(e1, true), root->FindByPath("G1/a"));
    EXPECT_EQ(MCBTreeNode::PreviousNode(e1, true), root->FindByPath("G1/a"));
    EXPECT_EQ(MCBTreeNode::NextNode(e1, false), root->FindByPath("G1/a"));
}

// With no usable node at that depth the search ends where it began and returns the start, itself
// an empty folder, instead of null.
TEST(MCBTreeNavigationTest, AColumnOfEmptyFoldersLeadsBackToTheStart)
{
    auto root = MakeMCBTree({"G/E1/", "G/E2/"});
    EXPECT_EQ(MCBTreeNode::NextNode(root->FindByPath("G/E1"), false), root->FindByPath("G/E1"));
    EXPECT_EQ(MCBTreeNode::PreviousNode(root->FindByPath("G/E2"), true), root->FindByPath("G/E2"));
}

TEST(MCBTreeNavigationTest, DescendingFollowsTheEndChildrenDownToTheLimit)
{
    auto root = MakeMCBTree({"K/P/a", "K/P/b", "K/Q/c", "K/Q/d"});
    MCBTreeNode* k = root->FindByPath("K");
    EXPECT_EQ(MCBTreeNode::FirstDescendant(k, -1), root->FindByPath("K/P/a"));
    EXPECT_EQ(MCBTreeNode::LastDescendant(k, -1), root->FindByPath("K/Q/d"));
    // K has depth 0 and Q depth 1, so a limit of 1 stops at Q, before its leaves.
    EXPECT_EQ(MCBTreeNode::LastDescendant(k, 1), root->FindByPath("K/Q"));
    EXPECT_EQ(MCBTreeNode::LastDescendant(nullptr, -1), nullptr);
    // Moving Q away leaves K's last slot empty. The descent looks at that slot alone and gives
    // null; it does not fall back to P.
    MCBTreeNode::MoveNodeByRule(*root, *k, "Elsewhere", "Q");
    EXPECT_EQ(MCBTreeNode::LastDescendant(k, -1), nullptr);
}

struct StepCase {
    const char* what;
    const char* from;
    std::size_t count;
    bool forward;
    bool toLeaf;
    const char* to;
};

class MCBStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(MCBStep, GoesCountNeighboursOn)
{
    const StepCase& c = GetParam();
    auto root = MakeColumns();
    MCBTreeNode* to = MCBTreeNode::StepNode(root->FindByPath(c.from), c.count, c.forward, false, c.toLeaf);
    EXPECT_EQ(to, root->FindByPath(c.to)) << c.what << ": " << (to != nullptr ? to->GetName() : "null");
}

// Without E the column has four stops, so ten steps from a are two full rounds and two more,
// ending on c. With toLeaf the step is taken between folders first, G1 to G2, and then goes down
// to c. The empty path finds the root, which has no neighbour and is returned unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, MCBStep,
    ::testing::Values(StepCase{"two on", "G1/a", 2, true, false, "G2/c"},
                      StepCase{"beyond the column, around it", "G1/a", 10, true, false, "G2/c"},
                      StepCase{"none", "G1/b", 0, true, false, "G1/b"},
                      StepCase{"a folder ends on its first leaf", "G1", 1, true, true, "G2/c"},
                      StepCase{"back, on the folder's last leaf", "G2", 1, false, true, "G1/b"},
                      StepCase{"a root stays where it is", "", 3, true, false, ""}));

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
