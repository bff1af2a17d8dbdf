// The shared tree operations and the reshaping steps of the content rules, over a tree of paths.

#include "jucevelmaralib/src/Browser/IBrowserDataInterface.h"

#include "jucevelmaralib/src/Browser/testing/BrowserTestTree.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using BrowserTesting::Describe;
using BrowserTesting::PathTreeModel;

// The content is assigned before CreateModel because the shaping tests inspect the tree right
// after the build, when the rules must already have been applied.
std::unique_ptr<PathTreeModel> Built(std::initializer_list<std::string> paths, BrowserContent content = {})
{
    auto model = std::make_unique<PathTreeModel>(paths);
    model->content = std::move(content);
    model->CreateModel();
    return model;
}

TEST(BrowserTreeTest, TreePathsRunFromTheFirstColumnDown)
{
    const auto model = Built({"Bass/Sub"});
    // The root contributes nothing to a path, not even a slash, so first-column paths begin with a
    // single "/".
    EXPECT_EQ(model->GetRoot()->GetTreePath(), "");
    EXPECT_EQ(model->Node("/Bass").GetTreePath(), "/Bass");
    EXPECT_EQ(model->Node("/Bass/Sub").GetTreePath(), "/Bass/Sub");
}

TEST(BrowserTreeTest, LeavesAreCollectedDepthFirstAndEmptyFoldersAddNone)
{
    // A trailing slash in these path lists makes the last name a folder: "C/D/" gives an empty
    // folder D, while "z" is a leaf directly below the root.
    const auto model = Built({"A/x", "A/B/y", "C/D/", "z"});
    std::vector<BrowserNode*> leaves;
    model->GetRoot()->CollectLeaves(leaves);
    std::vector<std::string> names;
    for (const BrowserNode* leaf : leaves)
        names.push_back(leaf->name);
    EXPECT_EQ(names, (std::vector<std::string>{"x", "y", "z"}));

    leaves.clear();
    // C holds nothing but an empty folder, and z is itself a leaf. Collecting covers what lies
    // below the starting node, so neither call adds anything.
    model->Node("/C").CollectLeaves(leaves);
    model->Node("/z").CollectLeaves(leaves);
    EXPECT_TRUE(leaves.empty());
}

TEST(BrowserTreeTest, FindingAPathTakesTheFirstMatchInPreOrder)
{
    const auto model = Built({"A/x", "B/y", "A"});  // a folder A, then a leaf A
    EXPECT_EQ(model->FindNodeByPath("/nothing"), nullptr);
    EXPECT_EQ(model->FindNodeByPath(""), nullptr) << "the empty path names no node, the root's neither";
    EXPECT_EQ(model->FindNodeByPath("/A"), model->GetRoot()->children[0].get());
    EXPECT_EQ(model->FindNodeByPath("/B/y"), model->Node("/B").children[0].get());
    // "/A/x" exists, but the search is limited to the subtree of B.
    EXPECT_EQ(model->FindNodeByPath("/A/x", &model->Node("/B")), nullptr);
    PathTreeModel empty({});
    EXPECT_EQ(empty.FindNodeByPath("/A"), nullptr);  // no tree yet
}

TEST(BrowserTreeTest, CreatingAPathTwiceReusesItsNodesAndIgnoresDoubleSlashes)
{
    const auto model = Built({"A/x"});
    // The double slash must not produce a node with an empty name between Pianos and Grand.
    BrowserNode& created = model->GetOrCreatePath("Pianos//Grand");
    EXPECT_EQ(created.GetTreePath(), "/Pianos/Grand");
    // Comparing addresses shows that the same node is returned; a second node with the same path
    // would pass a comparison of texts. The leading slash makes no difference either.
    EXPECT_EQ(&model->GetOrCreatePath("/Pianos/Grand"), &created);
    EXPECT_EQ(&model->GetOrCreatePath(""), model->GetRoot());
    EXPECT_EQ(Describe(*model->GetRoot()), "A(x), Pianos(Grand)");
}

TEST(BrowserTreeTest, RemovingEmptyFoldersTakesANestedChainInOnePass)
{
    // The chains collapse only if children are removed before their parent is tested: C goes, then
    // B, and E goes, then D. A survives because it still holds "keep".
    const auto model = Built({"A/B/C/", "A/keep", "D/E/"});
    IBrowserDataInterface::RemoveIf(
        *model->GetRoot(), [](const BrowserNode& node) { return !node.IsLeaf() && node.children.empty(); });
    EXPECT_EQ(Describe(*model->GetRoot()), "A(keep)");
}

TEST(BrowserTreeTest, NodesAppendedDuringAVisitAreVisitedToo)
{
    const auto model = Built({"A/"});
    std::vector<std::string> order;
    IBrowserDataInterface::VisitTree(
        *model->GetRoot(),
        [&](BrowserNode& node) {
            // The root's name is empty, which is why the expected list begins with "pre " and ends
            // with "post ".
            order.push_back("pre " + node.name);
            // B is added while A is being visited, before A's children are walked, so it must get
            // both of its visits between those of A.
            if (node.name == "A")
                model->GetOrCreateChild(node, "B");
        },
        [&](BrowserNode& node) { order.push_back("post " + node.name); });
    EXPECT_EQ(order, (std::vector<std::string>{"pre ", "pre A", "pre B", "post B", "post A", "post "}));
}

// The expected tree is written as Describe prints it: children in their order, separated by
// commas, with a node's own children in brackets after its name. The order of siblings is
// therefore part of what is checked.
struct ShapingCase {
    const char* what;
    std::vector<std::string> paths;
    BrowserContent content;
    const char* tree;
};

class BrowserShapingTest : public ::testing::TestWithParam<ShapingCase> {};

TEST_P(BrowserShapingTest, ContentRulesReshapeTheTree)
{
    const ShapingCase& c = GetParam();
    // The paths come as a vector, which cannot be turned into the initializer list that Built
    // takes, so they are set separately before the build.
    PathTreeModel model({});
    model.SetPaths(c.paths);
    model.content = c.content;
    model.CreateModel();
    EXPECT_EQ(Describe(*model.GetRoot()), c.tree) << c.what;
}

// New groups and destinations are expected at the end of their list: Pad was last of four but
// comes first once the other three have moved into groups. No case has more than one destination
// that takes effect, so the hash order of the rules cannot change a result. Tests are named by
// index because a parameter name may not contain the spaces found in the descriptions.
INSTANTIATE_TEST_SUITE_P(
    Rules, BrowserShapingTest,
    ::testing::Values(ShapingCase{"similar names grouped by their first part",
                                  {"Bass - A", "Bass - B", "Lead - C", "Pad"},
                                  {.similarLeavesDelimiter = " - "},
                                  "Pad, Bass(A, B), Lead(C)"},
                      ShapingCase{"similar leaves grouped inside their folder",
                                  {"Keys/Pad - Soft", "Keys/Pad - Hard"},
                                  {.similarLeavesDelimiter = " - "},
                                  "Keys(Pad(Soft, Hard))"},
                      ShapingCase{"a name holding the delimiter twice nests twice",
                                  {"A - B - C"},
                                  {.similarLeavesDelimiter = " - "},
                                  "A(B(C))"},
                      ShapingCase{"a group named like a folder reuses the folder",
                                  {"Bass/", "Bass - Deep"},
                                  {.similarLeavesDelimiter = " - "},
                                  "Bass(Deep)"},
                      ShapingCase{"a reorder rule moves an item to a new first-column node",
                                  {"Synths/Lead 1", "Synths/Lead 2"},
                                  {.reorderRules = {{"Synths", {{"Favourites", {"Lead 1"}}}}}},
                                  "Synths(Lead 2), Favourites(Lead 1)"},
                      ShapingCase{
                          "a reorder rule of an unknown folder or item does nothing",
                          {"Synths/Lead 1"},
                          {.reorderRules = {{"Pads", {{"X", {"Lead 1"}}}}, {"Synths", {{"Y", {"Nope"}}}}}},
                          "Synths(Lead 1), Y"},
                      ShapingCase{"a rule never moves a folder into itself",
                                  {"Synths/Lead/a"},
                                  {.reorderRules = {{"Synths", {{"Synths/Lead/Inner", {"Lead"}}}}}},
                                  "Synths(Lead(a, Inner))"},
                      ShapingCase{"first-column names outside the categories go to the unlisted node",
                                  {"Bass/a", "Pads/b", "Keys/c", "Drums/d"},
                                  {.categories = {"Bass", "Keys"}, .unlistedCategoryName = "Other"},
                                  "Bass(a), Keys(c), Other(Pads(b), Drums(d))"},
                      ShapingCase{"an existing node named as the unlisted one stays and collects the others",
                                  {"Other/x", "Bass/a", "Pads/b"},
                                  {.categories = {"Bass"}, .unlistedCategoryName = "Other"},
                                  "Other(x, Pads(b)), Bass(a)"},
                      ShapingCase{"a legacy leaf is hidden, a folder of a listed path is not",
                                  {"Bass/Old Sub", "Bass/New Sub", "Keys/Old/x"},
                                  {.legacyContent = {"/Bass/Old Sub", "/Keys/Old"}},
                                  "Bass(New Sub), Keys(Old(x))"},
                      ShapingCase{"activated legacy content stays",
                                  {"Bass/Old Sub"},
                                  {.legacyContent = {"/Bass/Old Sub"}, .legacyActivated = true},
                                  "Bass(Old Sub)"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The destination order of a regroup rule is a hash map's, so its result is checked by position.
TEST(BrowserShapingRegroupTest, PrefixesMoveItemsUnderTheirDestinations)
{
    // Each prefix includes its trailing space, so "GP Bright" becomes "Bright" and "UP Warm"
    // becomes "Warm". Organ matches neither and is the one item left in Keys.
    const auto model =
        Built({"Keys/GP Bright", "Keys/UP Warm", "Keys/Organ"},
              {.regroupRules = {{"Keys", {{"Pianos/Grand", {"GP "}}, {"Pianos/Upright", {"UP "}}}}}});
    EXPECT_EQ(Describe(model->Node("/Keys")), "Organ");
    EXPECT_NE(model->FindNodeByPath("/Pianos/Grand/Bright"), nullptr);
    EXPECT_NE(model->FindNodeByPath("/Pianos/Upright/Warm"), nullptr);
    // Keys and Pianos make two: both destinations must share one Pianos node whichever of them is
    // created first.
    EXPECT_EQ(model->GetRoot()->children.size(), 2u);
}

TEST(BrowserShapingTest, ABuildWithCategoriesGivesTheSameTreeTwice)
{
    const auto model = Built({"Bass/a", "Pads/b", "Keys/c"},
                             {.categories = {"Bass", "Keys"}, .unlistedCategoryName = "Other"});
    // The description is kept as text because Reload destroys the nodes it was made from.
    const std::string first = Describe(*model->GetRoot());
    // The second build must start from the source paths again. If it worked on the reshaped tree,
    // Pads would no longer be in the first column.
    model->Reload();
    EXPECT_EQ(Describe(*model->GetRoot()), first);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
