// The selection of a multi-column browser over a small tree, driven through columns that record
// their rows: clicks, validation, keys, stepping, the random choice and removal.

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBSelection.h"

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/Browser/testing/MCBTestTree.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using BrowserTesting::MakeMCBTree;
using testing::ElementsAre;
using testing::Pair;

// Records rows and marks without drawing. As the real contract asks, a new row count drops the
// marks and the made rows, so a test sees when code marks before it fills.
struct FakeColumn : IMCBColumn {
    int GetRowCount() const override { return rowCount; }
    void SetRowCount(int count) override
    {
        rowCount = count;
        made.clear();
        selected = preSelected = -1;
    }
    void EnsureRow(int row) override
    {
        // Rows out of range are ignored, so HasRow stays false for them.
        if (row >= 0 && row < rowCount)
            made.insert(row);
    }
    bool HasRow(int row) const override { return made.count(row) != 0; }
    int GetSelectedRow() const override { return selected; }
    int GetPreSelectedRow() const override { return preSelected; }
    void SetSelectedRow(int row, bool notify) override
    {
        selected = row;
        // A notifying selection takes the pre-selected row along, while a silent one leaves it.
        // Tests that expect different selected and pre-selected rows depend on this.
        if (notify)
            preSelected = row;
    }
    void SetPreSelectedRow(int row) override { preSelected = row; }
    void SetRowNormal(int) override {}
    void ScrollRowTopIntoView(int) override {}
    void ScrollToPreSelected(bool, bool) override {}
    void RepaintRows() override {}
    void SetFocused(bool on) override { focused = on; }

    int rowCount = 0;
    int selected = -1;
    int preSelected = -1;
    bool focused = false;
    std::set<int> made;
};

// Holds the columns and records signals, writes and hides for the tests to compare. Its SelectNode
// goes straight back to the selection, like a browser that does not replace that operation.
class FakeHost : public IMCBColumnHost {
public:
    std::size_t GetListCount() const override { return lists.size(); }
    IMCBColumn* GetList(std::size_t position) override
    {
        return position < lists.size() ? lists[position].get() : nullptr;
    }
    IMCBColumn& GetOrCreateList(std::size_t position) override
    {
        while (lists.size() <= position)
            lists.push_back(std::make_unique<FakeColumn>());
        return *lists[position];
    }
    void SetColumnCount(int count) override
    {
        columnCount = count;
        // Shrinking destroys the columns beyond the count, so pointers to them end here. Growing
        // makes none; they appear through GetOrCreateList.
        if (count >= 0 && static_cast<std::size_t>(count) < lists.size())
            lists.resize(static_cast<std::size_t>(count));
    }
    bool IsShowingOnScreen() const override { return showing; }
    void EmitNamedSignal(const std::string& name, const std::string& text) override
    {
        signals.emplace_back(name, text);
    }
    void WriteParameter(MCBParam param, const std::string& text) override
    {
        writes.emplace_back(param, text);
    }
    void HideBrowser() override { ++hides; }
    void SelectNode(MCBTreeNode* node, bool preSelectOnly, int) override
    {
        selection->SelectNodeInColumns(node, preSelectOnly);
    }
    bool RemoveItem(MCBTreeNode& node) override
    {
        removed.push_back(std::string(node.GetName()));
        // Recorded even when refused, so the removed list tells what was asked and not what was
        // done.
        return removable;
    }
    std::vector<std::vector<std::string>> ReadRandomRestriction() override { return restriction; }

    FakeColumn& List(std::size_t position) { return *lists.at(position); }
    // Drops the recorded events but keeps the columns, so a test can count only what its next
    // action causes.
    void Forget()
    {
        signals.clear();
        writes.clear();
        hides = 0;
    }

    // Set by the fixture after both objects exist, since the selection needs the host first.
    MCBSelection* selection = nullptr;
    std::vector<std::unique_ptr<FakeColumn>> lists;
    int columnCount = -1;
    bool showing = true;
    bool removable = true;
    int hides = 0;
    std::vector<std::pair<std::string, std::string>> signals;
    std::vector<std::pair<MCBParam, std::string>> writes;
    std::vector<std::string> removed;
    std::vector<std::vector<std::string>> restriction;
};

// Builds the tree with Bass, Keys and Lead in rows 0 to 2 of the first column. Under Bass come Sub
// and Fat, under Keys come Piano and Organ, and Deep is the only child of Sub, so Bass/Sub/Deep
// has the path {0, 0, 0}.
class MCBSelectionTest : public testing::Test {
protected:
    explicit MCBSelectionTest(std::initializer_list<std::string> paths = {"Bass/Sub/Deep", "Bass/Fat",
                                                                          "Keys/Piano", "Keys/Organ", "Lead"})
        : root(MakeMCBTree(paths))
    {
        host.selection = &selection;
        selection.SetRoot(root.get());
    }
    // The path must exist, as the result is dereferenced unchecked.
    MCBTreeNode& Node(const std::string& path) { return *root->FindByPath(path); }
    // Starts at the node, its columns filled as a freshly shown browser does.
    void StartAt(const std::string& path)
    {
        // Clearing first matters when pre-selection is off: ResetSelection would then leave an old
        // pre-selected node in place. RefreshColumns comes last because it fills the lists from
        // the current node, and Forget removes whatever the setup recorded.
        selection.ClearNodes();
        selection.ResetSelection(&Node(path));
        selection.SetCurrentColumn(Node(path).depth);
        selection.RefreshColumns();
        host.Forget();
    }
    long Emitted(const std::string& name) const
    {
        return std::count_if(host.signals.begin(), host.signals.end(),
                             [&name](const auto& signal) { return signal.first == name; });
    }

    // The selection keeps a reference to the host, so the host is declared before it and outlives
    // it.
    std::unique_ptr<MCBTreeNode> root;
    FakeHost host;
    MCBSelection selection{host};
};

TEST_F(MCBSelectionTest, ADefaultLeafClickEmitsEachSignalAndWritesEachParameterOnceThenHides)
{
    StartAt("Bass/Fat");
    // The start is {0, 1}; column 0 row 1 is Keys, a folder, so the click only pre-selects it and
    // fills column 1 with its two children.
    selection.ItemClicked(0, 1);  // opens Keys
    EXPECT_EQ(host.List(1).GetRowCount(), 2);
    host.Forget();

    // The click selects Piano for real, and the commit that follows for selectOnClick must see
    // that and not repeat it. The exact lists below would show a second round of signals or
    // writes.
    selection.ItemClicked(1, 0);

    MCBTreeNode& piano = Node("Keys/Piano");
    EXPECT_THAT(host.signals,
                ElementsAre(Pair("ParentItemNameChanged", "Keys"), Pair("FirstColumnItemNameChanged", "Keys"),
                            Pair("ItemNameChanged", "Piano"), Pair("ItemPathChanged", piano.GetPath(false))));
    EXPECT_THAT(host.writes, ElementsAre(Pair(MCBParam::SelectedItem, piano.GetPath(false)),
                                         Pair(MCBParam::SelectedItemName, "Piano")));
    EXPECT_EQ(selection.GetCurrentNode(), &piano);
    EXPECT_EQ(host.hides, 1);
}

// One row of the click table: the options to set and what a click on a leaf must then lead to.
struct ClickCase {
    const char* what;
    MCBSelectionOptions options;
    bool becomesCurrent;
    int itemNameSignals;
    int hides;
};

// Each case starts again at Bass/Fat, opens Bass/Sub in column 1 and clicks its leaf in column 2.
// The whole options struct is replaced each time, so no case inherits a flag from the one before.
TEST_F(MCBSelectionTest, ClickOptionsDecideWhetherALeafIsChosenAndTheBrowserCloses)
{
    const ClickCase cases[] = {
        {"defaults", {}, true, 1, 1},
        {"select on click, stays open", {.closeOnClick = false}, true, 1, 0},
        {"only pre-selects", {.selectOnClick = false, .closeOnClick = false}, false, 0, 0},
        {"without pre-selection",
         {.preSelection = false, .selectOnClick = false, .closeOnClick = false},
         true,
         1,
         0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.what);
        selection.Options() = c.options;
        StartAt("Bass/Fat");
        selection.ItemClicked(1, 0);  // Bass/Sub, a folder, is only opened
        // With pre-selection on the folder click leaves the current node alone; with it off there
        // is only one pointer to move, so the folder itself becomes current.
        EXPECT_EQ(selection.GetCurrentNode(), c.options.preSelection ? &Node("Bass/Fat") : &Node("Bass/Sub"));
        selection.ItemClicked(2, 0);
        EXPECT_EQ(selection.GetCurrentNode() == &Node("Bass/Sub/Deep"), c.becomesCurrent);
        EXPECT_EQ(Emitted("ItemNameChanged"), c.itemNameSignals);
        EXPECT_EQ(host.hides, c.hides);
    }
}

TEST_F(MCBSelectionTest, AnOnlyPreSelectedLeafIsChosenByReturnWhichCloses)
{
    // Both flags have to be off, since either one makes a leaf click a real selection.
    selection.Options().closeOnClick = false;
    selection.Options().selectOnClick = false;
    StartAt("Bass/Fat");
    selection.ItemClicked(1, 0);
    selection.ItemClicked(2, 0);
    EXPECT_EQ(selection.GetPreSelectedNode(), &Node("Bass/Sub/Deep"));
    // Two writes in all, because the first click was on a folder and folders write no parameters.
    EXPECT_THAT(host.writes,
                ElementsAre(Pair(MCBParam::PreSelectedItem, Node("Bass/Sub/Deep").GetPath(false)),
                            Pair(MCBParam::PreSelectedItemName, "Deep")));
    host.Forget();

    EXPECT_TRUE(selection.HandleKey(MCBKey::Return));
    EXPECT_EQ(selection.GetCurrentNode(), &Node("Bass/Sub/Deep"));
    EXPECT_EQ(host.writes.size(), 2U);
    EXPECT_EQ(host.hides, 1);
    EXPECT_EQ(host.List(0).selected, 0) << "the path's rows are marked";
    // Row 1, Bass/Fat, stayed selected here during the pre-selecting clicks; committing the path
    // {0, 0, 0} is what moves it to row 0.
    EXPECT_EQ(host.List(1).selected, 0);
}

TEST_F(MCBSelectionTest, TheDefaultItemWritesEmptyParametersButNamesItself)
{
    // The flag empties the written parameters only; the signals still carry the item's name and
    // path.
    Node("Lead").isDefault = true;
    StartAt("Bass/Fat");
    selection.ItemClicked(0, 2);
    EXPECT_THAT(host.writes,
                ElementsAre(Pair(MCBParam::SelectedItem, ""), Pair(MCBParam::SelectedItemName, "")));
    EXPECT_THAT(host.signals, testing::Contains(Pair("ItemNameChanged", "Lead")));
    EXPECT_THAT(host.signals, testing::Contains(Pair("ItemPathChanged", "Lead")));
}

TEST_F(MCBSelectionTest, FindNodeWalksTheRowsShownBeforeTheColumn)
{
    // Three lists are filled, each with row 0 marked, so the walk goes Bass, Sub, Deep.
    StartAt("Bass/Sub/Deep");
    EXPECT_EQ(selection.FindNode(0, 1), &Node("Keys"));
    EXPECT_EQ(selection.FindNode(1, 1), &Node("Bass/Fat"));
    EXPECT_EQ(selection.FindNode(2, 0), &Node("Bass/Sub/Deep"));
    EXPECT_EQ(selection.FindNode(1, 2), nullptr) << "beyond the rows";
    EXPECT_EQ(selection.FindNode(1, -1), nullptr);
    // Following three marked rows arrives at Deep, which is a leaf and has no rows to offer.
    EXPECT_EQ(selection.FindNode(3, 0), nullptr) << "below a leaf";
    EXPECT_EQ(selection.FindNode(7, 0), nullptr) << "no such list";
}

// Bass/Fat is the last child of Bass, so one step down goes from {0, 1} to {1, 0} and the parent
// changes. Column 0 must then pre-select row 1 and column 1 must hold the rows of Keys.
TEST_F(MCBSelectionTest, SteppingDownPastAGroupRefillsTheColumnsOfTheNextOne)
{
    StartAt("Bass/Fat");
    EXPECT_TRUE(selection.HandleKey(MCBKey::Down));
    EXPECT_EQ(selection.GetPreSelectedNode(), &Node("Keys/Piano"));
    EXPECT_EQ(selection.GetCurrentNode(), &Node("Bass/Fat")) << "pre-selection only";
    EXPECT_EQ(host.List(0).preSelected, 1);
    EXPECT_EQ(host.List(1).GetRowCount(), 2);
    EXPECT_EQ(host.List(1).preSelected, 0);
    EXPECT_TRUE(host.signals.empty());
    EXPECT_EQ(selection.GetCurrentColumn(), 1);
}

// selectOnClick is on by default, which makes Next and Previous select for real even while the
// browser is showing.
TEST_F(MCBSelectionTest, NextStepsToTheNextLeafAndSelectsIt)
{
    StartAt("Bass/Fat");
    selection.Next();
    EXPECT_EQ(selection.GetCurrentNode(), &Node("Keys/Piano"));
    EXPECT_EQ(Emitted("ItemPathChanged"), 1);
    selection.Previous();
    EXPECT_EQ(selection.GetCurrentNode(), &Node("Bass/Fat"));
}

TEST_F(MCBSelectionTest, LeftOpensTheParentsColumnAndRightItsFirstChild)
{
    StartAt("Keys/Organ");
    EXPECT_TRUE(selection.HandleKey(MCBKey::Left));
    EXPECT_EQ(selection.GetPreSelectedNode(), &Node("Keys"));
    EXPECT_EQ(selection.GetCurrentColumn(), 0);
    EXPECT_TRUE(host.List(0).focused);
    // The parent of Keys is the root, which has no row, so the key is reported as not handled.
    EXPECT_FALSE(selection.HandleKey(MCBKey::Left)) << "the first column has no parent column";
    EXPECT_TRUE(selection.HandleKey(MCBKey::Right));
    EXPECT_EQ(selection.GetPreSelectedNode(), &Node("Keys/Piano"));
    EXPECT_EQ(selection.GetCurrentColumn(), 1);
    EXPECT_FALSE(selection.HandleKey(MCBKey::Right)) << "a leaf opens nothing";
}

TEST_F(MCBSelectionTest, WithoutKeyboardNavigationNoKeyIsHandled)
{
    StartAt("Keys/Organ");
    selection.SetKeyboardNavigation(false);
    for (const MCBKey key :
         {MCBKey::Return, MCBKey::Escape, MCBKey::Left, MCBKey::Right, MCBKey::Up, MCBKey::Down})
        EXPECT_FALSE(selection.HandleKey(key));
    EXPECT_EQ(selection.GetPreSelectedNode(), &Node("Keys/Organ"));
    EXPECT_EQ(host.hides, 0);
}

// An Escape that closes nothing is reported as not handled, so that something else may use it.
TEST_F(MCBSelectionTest, EscapeIsHandledOnlyWhenItCloses)
{
    StartAt("Lead");
    EXPECT_TRUE(selection.HandleKey(MCBKey::Escape));
    EXPECT_EQ(host.hides, 1);
    selection.Options().closeOnEscape = false;
    EXPECT_FALSE(selection.HandleKey(MCBKey::Escape));
    EXPECT_EQ(host.hides, 1);
}

// Four leaves in three groups, with two in the first, so the number of leaves offered to the pick
// tells which groups were included.
class MCBRandomTest : public MCBSelectionTest {
protected:
    MCBRandomTest() : MCBSelectionTest({"Keys/Piano", "Keys/EP", "Organs/B3", "Pads/Warm"}) {}
};

TEST_F(MCBRandomTest, TheRandomLeafComesFromTheGroupsTheRestrictionNamesWithTheCurrentOne)
{
    std::vector<std::size_t> counts;
    // Recording the count shows both how many leaves were offered and that the pick ran once;
    // count - 1 makes the choice the last leaf.
    selection.SetRandomPick([&counts](std::size_t count) {
        counts.push_back(count);
        return count - 1;
    });
    // The second line names Keys, the group of the current node, so Keys and Organs are drawn
    // from: Piano, EP and B3. Position 2 of those 3 is B3.
    host.restriction = {{"Pads"}, {"Keys", "Organs"}};
    StartAt("Keys/Piano");

    selection.SelectRandom();

    EXPECT_THAT(counts, ElementsAre(3U));
    EXPECT_EQ(selection.GetCurrentNode(), &Node("Organs/B3"));
    EXPECT_EQ(host.List(0).selected, 1) << "the first column shows the leaf's group";
    EXPECT_EQ(host.List(1).GetRowCount(), 1);
    // Filling and showing the columns emits nothing, so the one signal comes from the commit at
    // the end.
    EXPECT_EQ(Emitted("ItemNameChanged"), 1);
}

TEST_F(MCBRandomTest, WithoutARestrictionTheWholeTreeIsDrawnFrom)
{
    selection.SetRandomPick([](std::size_t count) { return count - 1; });
    // This line does not name the group of the current node, so it restricts nothing: four leaves
    // are offered and position 3 is Pads/Warm.
    host.restriction = {{"Organs", "Pads"}};
    StartAt("Keys/Piano");
    selection.SelectRandom();
    EXPECT_EQ(selection.GetCurrentNode(), &Node("Pads/Warm"));
}

// A holds three leaves and B a single one, which covers both directions of the step away from a
// removed node.
class MCBRemoveTest : public MCBSelectionTest {
protected:
    MCBRemoveTest() : MCBSelectionTest({"A/x", "A/y", "A/z", "B/only"}) {}
};

TEST_F(MCBRemoveTest, RemovingTheCurrentNodeMovesTheSelectionAwayFirst)
{
    StartAt("A/z");
    // The column has three rows, so the step goes forward from row 2 and rotates to row 0 before z
    // is taken out.
    EXPECT_TRUE(selection.RemoveNode(&Node("A/z")));
    EXPECT_EQ(selection.GetCurrentNode(), &Node("A/x")) << "forward, wrapping in its column";
    EXPECT_EQ(BrowserTesting::Describe(*root), "A(x, y), B(only)");
    BrowserTesting::ExpectLinked(*root);

    StartAt("B/only");
    // With a single row in the column the step goes back, to the last leaf of A, which is y now
    // that z is gone.
    EXPECT_TRUE(selection.RemoveNode(&Node("B/only")));
    EXPECT_EQ(selection.GetCurrentNode(), &Node("A/y")) << "the only row steps back";
}

TEST_F(MCBRemoveTest, ARefusedRemovalChangesNothing)
{
    StartAt("A/y");
    host.removable = false;
    EXPECT_FALSE(selection.RemoveNode(&Node("A/y")));
    EXPECT_EQ(selection.GetCurrentNode(), &Node("A/y"));
    EXPECT_EQ(BrowserTesting::Describe(*root), "A(x, y, z), B(only)");
}

// Down moves only the pre-selected node, so the removed node is not the current one and no step
// takes place. The pre-selection falls back to the current node.
TEST_F(MCBRemoveTest, RemovingThePreSelectedNodeLeavesNoPointerToIt)
{
    StartAt("A/x");
    selection.HandleKey(MCBKey::Down);
    ASSERT_EQ(selection.GetPreSelectedNode(), &Node("A/y"));
    EXPECT_TRUE(selection.RemoveNode(&Node("A/y")));
    EXPECT_EQ(selection.GetCurrentNode(), &Node("A/x"));
    EXPECT_EQ(selection.GetPreSelectedNode(), &Node("A/x"));
}

TEST_F(MCBRemoveTest, ARowRemovedBelowTheChosenFolderLeavesItsColumn)
{
    StartAt("A");
    // RefreshColumns fills only the lists on the path, and the path of A ends in column 0, so the
    // rows of its children are set by hand.
    host.GetOrCreateList(1).SetRowCount(3);  // the folder's rows, as choosing it shows them
    EXPECT_TRUE(selection.RemoveNode(&Node("A/y")));
    // The chosen folder stays current, and its child list shrinks from three rows to two.
    EXPECT_EQ(host.List(1).GetRowCount(), 2);
}

// The current node lies below the removed folder, so there is no sibling step: both pointers are
// cleared before the folder leaves the tree.
TEST_F(MCBRemoveTest, RemovingAFolderAboveTheCurrentNodeForgetsIt)
{
    StartAt("A/y");
    EXPECT_TRUE(selection.RemoveNode(&Node("A")));
    EXPECT_EQ(BrowserTesting::Describe(*root), "B(only)");
    EXPECT_EQ(selection.GetCurrentNode(), nullptr);
    EXPECT_EQ(selection.GetPreSelectedNode(), nullptr);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
