// The navigator's moves over a tree of paths, with a view that records what it was asked.

#include "jucevelmaralib/src/Browser/BrowserNavigator.h"

#include "jucevelmaralib/src/Browser/testing/BrowserTestTree.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace Velmara::JuceVelmaraLib {
namespace {

using BrowserTesting::PathTreeModel;

// Logs the columns' requests in order, each with the node's tree path, and keeps the last text
// written for each parameter. An empty map therefore proves that nothing was written.
class RecordingView : public IBrowserView {
public:
    void ShowFocusPath(BrowserNode& node) override { shown.push_back("focus " + node.GetTreePath()); }
    void ForgetFocusedItems() override {}
    void OnSelectionShown(BrowserNode& node) override { shown.push_back("select " + node.GetTreePath()); }
    void WriteParameter(BrowserParam param, const std::string& text) override { written[param] = text; }
    void ShowRebuiltTree() override { shown.push_back("rebuilt"); }

    std::vector<std::string> shown;
    std::map<BrowserParam, std::string> written;
};

// The navigator owns the model and the fixture keeps a plain pointer to it for building and
// lookups. The view is declared before the navigator, so it is destroyed after it. The tree is
// built once the navigator exists; "Pads/" gives a folder without children.
class BrowserNavigatorTest : public ::testing::Test {
protected:
    BrowserNavigatorTest()
    {
        auto owned = std::make_unique<PathTreeModel>(std::initializer_list<std::string>{
            "Bass/Sub/Deep", "Bass/Sub/Wide", "Bass/Fat", "Keys/Piano", "Keys/Organ", "Drums/Kick", "Pads/"});
        model = owned.get();
        navigator = std::make_unique<BrowserNavigator>(std::move(owned), view);
        model->CreateModel();
    }
    BrowserNode& Node(const std::string& path) { return model->Node(path); }
    // "-" stands for no focused node, here and in the expected values of the cases below.
    std::string Focused() const
    {
        return navigator->GetFocused() ? navigator->GetFocused()->GetTreePath() : "-";
    }
    std::string Selected() const
    {
        return navigator->GetSelected() ? navigator->GetSelected()->GetTreePath() : "-";
    }

    RecordingView view;
    PathTreeModel* model = nullptr;
    std::unique_ptr<BrowserNavigator> navigator;
};

// Down moves from Piano to Organ and writes the focus parameters; Validate then selects Organ and
// clears the focus. SelectNode does not touch the focus parameters, so focusedItemName still reads
// Organ at the end.
TEST_F(BrowserNavigatorTest, WithFocusDownMovesTheFocusAndReturnSelectsAndWrites)
{
    navigator->FocusNode(Node("/Keys/Piano"), false);
    navigator->NavigateSibling(true);
    EXPECT_EQ(Focused(), "/Keys/Organ");
    EXPECT_EQ(Selected(), "-");
    navigator->Validate();
    EXPECT_EQ(Selected(), "/Keys/Organ");
    EXPECT_EQ(Focused(), "-");
    EXPECT_EQ(view.written[BrowserParam::selectedItem], "/Keys/Organ");
    EXPECT_EQ(view.written[BrowserParam::selectedItemName], "Organ");
    EXPECT_EQ(view.written[BrowserParam::focusedItemName], "Organ");
}

// Sub's next sibling Fat is a leaf and is selected at once. With Bass selected nothing is focused,
// so the second move starts from the selection, reaches the folder Keys and focuses it while Bass
// stays selected.
TEST_F(BrowserNavigatorTest, WithoutFocusDownSelectsALeafAtOnceAndFocusesAFolder)
{
    navigator->SetUsesFocus(false);
    navigator->FocusNode(Node("/Bass/Sub"), false);
    navigator->NavigateSibling(true);
    EXPECT_EQ(Selected(), "/Bass/Fat");
    navigator->SelectNode(Node("/Bass"), false);
    navigator->NavigateSibling(true);
    EXPECT_EQ(Focused(), "/Keys");
    EXPECT_EQ(Selected(), "/Bass");
}

// Piano and Organ are the first and last children of Keys. The empty map shows that a move at the
// end skips FocusNode altogether instead of focusing the same node again.
TEST_F(BrowserNavigatorTest, SiblingMovesStopAtBothEnds)
{
    navigator->FocusNode(Node("/Keys/Piano"), false);
    navigator->NavigateSibling(false);
    EXPECT_EQ(Focused(), "/Keys/Piano");
    navigator->FocusNode(Node("/Keys/Organ"), false);
    view.written.clear();
    navigator->NavigateSibling(true);
    EXPECT_EQ(Focused(), "/Keys/Organ");
    EXPECT_TRUE(view.written.empty());
}

// One press of Return: the setting, the node focused beforehand, and the focus and selection
// expected afterwards. The first text goes into the failure message.
struct ValidateCase {
    const char* what;
    bool useFocus;
    const char* focused;
    const char* focusAfter;
    const char* selectedAfter;
};

class BrowserValidateTest : public BrowserNavigatorTest,
                            public ::testing::WithParamInterface<ValidateCase> {};

TEST_P(BrowserValidateTest, ReturnPassesTheFocusOrSelectsInward)
{
    const ValidateCase& c = GetParam();
    navigator->SetUsesFocus(c.useFocus);
    navigator->FocusNode(Node(c.focused), false);
    navigator->Validate();
    EXPECT_EQ(Focused(), c.focusAfter) << c.what;
    EXPECT_EQ(Selected(), c.selectedAfter) << c.what;
}

// The two cases on /Keys differ in the setting alone: its first child Piano is a leaf, so it gets
// the focus with use-focus and the selection without. The generated names are Case0, Case1 and so
// on, because GoogleTest does not accept spaces in them.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrowserValidateTest,
    ::testing::Values(ValidateCase{"a folder whose first child is a folder", true, "/Bass", "/Bass/Sub", "-"},
                      ValidateCase{"the same without focus", false, "/Bass", "/Bass/Sub", "-"},
                      ValidateCase{"a folder of leaves with focus", true, "/Keys", "/Keys/Piano", "-"},
                      ValidateCase{"a folder of leaves without focus", false, "/Keys", "-", "/Keys/Piano"},
                      ValidateCase{"a leaf with focus", true, "/Keys/Organ", "-", "/Keys/Organ"},
                      ValidateCase{"a leaf without focus", false, "/Keys/Organ", "/Keys/Organ", "-"},
                      ValidateCase{"an empty folder with focus", true, "/Pads", "-", "/Pads"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The second half sets no focus: selecting Deep clears it, so FocusParent starts from the
// selection and focuses Sub.
TEST_F(BrowserNavigatorTest, LeftKeepsFirstColumnNodesAndFocusesTheParentOfDeeperOnes)
{
    navigator->FocusNode(Node("/Bass"), false);
    navigator->FocusParent();
    EXPECT_EQ(Focused(), "/Bass");
    navigator->SelectNode(Node("/Bass/Sub/Deep"), false);
    navigator->FocusParent();
    EXPECT_EQ(Focused(), "/Bass/Sub");
}

// The last call starts from the selected leaf Deep, as selecting it cleared the focus, and returns
// without a move.
TEST_F(BrowserNavigatorTest, RightEntersTheFirstChildAndSelectsALeafWithoutFocus)
{
    navigator->FocusNode(Node("/Bass"), false);
    navigator->EnterFirstChild();
    EXPECT_EQ(Focused(), "/Bass/Sub");
    navigator->SetUsesFocus(false);
    navigator->EnterFirstChild();
    EXPECT_EQ(Selected(), "/Bass/Sub/Deep");
    navigator->EnterFirstChild();  // a leaf
    EXPECT_EQ(Selected(), "/Bass/Sub/Deep");
}

// SelectSibling ignores use-focus and the kind of node: it goes from the folder Sub to the leaf
// Fat, stays there at the end of the list, and goes back to Sub.
TEST_F(BrowserNavigatorTest, NextSelectsTheSelectedNodesSiblingWhateverItIs)
{
    navigator->SelectNode(Node("/Bass/Sub"), false);
    navigator->SelectSibling(true);
    EXPECT_EQ(Selected(), "/Bass/Fat");
    navigator->SelectSibling(true);
    EXPECT_EQ(Selected(), "/Bass/Fat");
    navigator->SelectSibling(false);
    EXPECT_EQ(Selected(), "/Bass/Sub");
}

TEST_F(BrowserNavigatorTest, RandomLeavesComeFromTheSelectionsGroupOrFromTheWholeTree)
{
    navigator->SetRandomGroups({{"Bass", "Keys"}, {"Pads"}});
    for (int round = 0; round < 20; ++round) {
        // Chosen anew in each round, because SelectRandom moves the selection and the next draw
        // would start from its result.
        navigator->SelectNode(Node("/Keys/Piano"), false);
        navigator->SelectRandom();
        const std::string picked = Selected();
        EXPECT_TRUE(picked.starts_with("/Bass/") || picked.starts_with("/Keys/")) << picked;
    }
    // Drums is in no group, so the draw covers all six leaves of the tree. Kick is one of the six,
    // so 200 rounds miss it with a chance of about 1 in 10 to the 16th. Pads has no leaf and
    // cannot turn up.
    std::set<std::string> picked;
    for (int round = 0; round < 200; ++round) {
        navigator->SelectNode(Node("/Drums/Kick"), false);
        navigator->SelectRandom();
        // Searching from index 1 skips the leading slash: "/Bass/Fat" is cut at index 5 to
        // "/Bass".
        picked.insert(Selected().substr(0, Selected().find('/', 1)));
    }
    EXPECT_EQ(picked, (std::set<std::string>{"/Bass", "/Drums", "/Keys"}));

    navigator->SelectNode(Node("/Pads"), false);
    navigator->SelectRandom();
    EXPECT_EQ(Selected(), "/Pads");  // its group holds no leaf
}

TEST_F(BrowserNavigatorTest, ARefreshAfterTheSelectionWasRemovedStillSendsItsNameAndSelectsNothing)
{
    DeclarativeUI::Signals signals;
    ASSERT_TRUE(navigator->RegisterSignalOnDemand(signals, "ItemNameChanged"));
    ASSERT_TRUE(navigator->RegisterSignalOnDemand(signals, "ItemPathChanged"));
    EXPECT_FALSE(navigator->RegisterSignalOnDemand(signals, "Other"));
    std::vector<std::string> sent;
    DeclarativeUI::SignalSlotEntry entry;
    for (const char* name : {"ItemNameChanged", "ItemPathChanged"}) {
        ASSERT_TRUE(signals.GetSignal(entry, name));
        // The cast has to name the exact pointer type that was registered; any other type makes
        // any_cast throw.
        boost::any_cast<boost::signals2::signal<void(const std::string&)>*>(entry.value)
            ->connect([&, name](const std::string& text) { sent.push_back(std::string(name) + " " + text); });
    }
    navigator->SelectNode(Node("/Keys/Organ"), true);
    model->SetPaths({"Keys/Piano"});
    // SelectNode has just written two parameters; they are cleared so that the check at the end
    // sees Refresh alone.
    view.written.clear();
    navigator->Refresh();
    // SelectNode itself sends neither signal, so this one pair comes from SetSelectedPath inside
    // Refresh, sent before the lookup fails.
    EXPECT_EQ(sent, (std::vector<std::string>{"ItemNameChanged /Keys/Organ", "ItemPathChanged /Keys/Organ"}));
    EXPECT_EQ(Selected(), "-");
    EXPECT_EQ(navigator->GetSelectedPath(), "/Keys/Organ");
    EXPECT_TRUE(view.written.empty());
}

// Writing the path back into the parameter it came from would be redundant, so SetSelectedPath
// selects with writing turned off.
TEST_F(BrowserNavigatorTest, ASelectedPathFromOutsideSelectsWithoutWritingBack)
{
    navigator->SetSelectedPath("/Bass/Fat");
    EXPECT_EQ(Selected(), "/Bass/Fat");
    EXPECT_EQ(view.shown.back(), "select /Bass/Fat");
    EXPECT_TRUE(view.written.empty());
}

TEST_F(BrowserNavigatorTest, ARefreshFindsTheFocusAgainInTheNewTree)
{
    navigator->SelectNode(Node("/Bass/Fat"), false);
    // Focused after the selection, since SelectNode would clear the focus again.
    navigator->FocusNode(Node("/Keys/Piano"), false);
    navigator->Refresh();
    // One build by the fixture and one by Refresh. The last check compares addresses, so the focus
    // must point into the new tree and not merely have the same path.
    EXPECT_EQ(model->builds, 2);
    EXPECT_EQ(Selected(), "/Bass/Fat");
    EXPECT_EQ(Focused(), "/Keys/Piano");
    EXPECT_EQ(navigator->GetFocused(), &Node("/Keys/Piano"));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
