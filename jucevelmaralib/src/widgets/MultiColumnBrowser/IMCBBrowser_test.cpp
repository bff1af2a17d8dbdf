// The multi-column browser core built from GUI XML through a small browser over a tree written in
// an attribute: declared and copied columns, rows made around the view, rows of several items, and
// a click that reaches a listener.

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowser.h"

#include "jucevelmaralib/src/widgets/MultiColumnBrowser/IMCBBrowserItem.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBBrowserListContainer.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/MCBSeparator.h"
#include "jucevelmaralib/src/widgets/MultiColumnBrowser/testing/TreeBrowser.h"

#include "jucevelmaralib/src/Browser/MCBTreeNode.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"

#include "basictools/core/CException.h"
#include "basictools/testing/TestEnvironment.h"
#include "declarativecore/SShared.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;
using Testing::RecordingListener;
using Testing::TreeBrowser;

// Builds a browser "B" of 400 x 200 with the row template "Row" of 100 x 20. Scrolling jumps,
// since the default duration is 0, unless a test gives its own. The helpers look components up by
// name at each call, so they follow a rebuilt GUI or tree.
class MCBBrowserTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    ~MCBBrowserTest() override { DestroyComponents(); }

    bool BuildBrowser(const std::string& attributes, const std::string& children,
                      const std::string& rowChildren = {}, const std::string& rowAttributes = {})
    {
        // Each build starts with a new builder, because the tree browser's elements have to be in
        // its factory before the XML is read. It also lets one test build several browsers in
        // turn.
        ReplaceBuilder([](SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(newRoot);
            Testing::RegisterTreeBrowserElements(fresh->GetFactory());
            return fresh;
        });
        // The given attributes come first: they win over the defaults after them.
        const std::string browser = "<tree-browser title=\"B\" " + attributes +
                                    " x=\"0\" y=\"0\" w=\"400\" h=\"200\" animation-duration-ms=\"0\" "
                                    "item-template=\"Row\">" +
                                    R"(<MCBBrowsertextitem title="Row" x="0" y="0" w="100" h="20" )" +
                                    rowAttributes + ">" + rowChildren + "</MCBBrowsertextitem>" + children +
                                    "</tree-browser>";
        // The popup is declared along with the browser, which needs the shared message popup to
        // ask before a removal.
        return Build(DeclarativeUI::Testing::GuiFile(
            "<components>" + Testing::PopupElement("message-popup", kMessagePopupName) + browser +
            "</components>"));
    }
    static std::string List(const std::string& name, int x, const std::string& extra = {})
    {
        // At 200 px high a list shows ten rows of 20 px, the number behind the row counts expected
        // below.
        return "<MCBBrowserlistcontainer title=\"" + name + "\" x=\"" + std::to_string(x) +
               "\" y=\"0\" w=\"100\" h=\"200\" " + extra + "/>";
    }
    // One column of the tree's entries, whose rows have the delete icon at (80, 2, 16, 16).
    bool BuildDeletableRows(const std::string& tree)
    {
        return BuildBrowser("tree=\"" + tree + "\"", List("L0", 0),
                            R"(<smartcomponent title="Row_DeleteIcon" x="80" y="2" w="16" h="16"/>)");
    }
    // Two columns over Bass/Fat and Keys/Piano, Bass/Fat selected and Keys shown, told to the
    // listener.
    void ShowKeys(const std::string& options, RecordingListener& listener)
    {
        // A fatal failure leaves only this helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE
        // to stop as well.
        ASSERT_TRUE(BuildBrowser("tree=\"Bass/Fat;Keys/Piano\" default-item=\"Bass/Fat\" " + options,
                                 List("L0", 0) + List("L1", 100)))
            << builder->GetLastError();
        // Set before the selection is made: a test that then expects an exact list of signals also
        // shows that this preparation sends none.
        Browser().SetListener(&listener);
        Browser().GetSelection().ResetSelection(&Node("Bass/Fat"));
        // Only pre-selects Keys, which puts Piano into column 1 while Bass/Fat stays the selected
        // entry.
        Browser().SelectNode(&Node("Keys"), true, 0);
    }
    TreeBrowser& Browser() { return dynamic_cast<TreeBrowser&>(Component("B")); }
    // For paths that exist, as the result is dereferenced; a test for a missing node calls
    // FindByPath itself and compares with null.
    MCBTreeNode& Node(const std::string& path) { return *Browser().GetRoot()->FindByPath(path); }
    MCBBrowserListContainer& Column(std::size_t position) { return *Browser().GetLists().at(position); }
};

// The tree has three levels but only two columns are declared, so position 2 is the first that
// would need a template.
TEST_F(MCBBrowserTest, WithoutAListTemplateOnlyTheDeclaredColumnsExist)
{
    ASSERT_TRUE(BuildBrowser("tree=\"A/B/C\"", List("L0", 0) + List("L1", 100))) << builder->GetLastError();
    ASSERT_EQ(Browser().GetLists().size(), 2U);
    try {
        Browser().GetOrCreateColumn(2);
        ADD_FAILURE() << "a third column was made";
    } catch (const CException& error) {
        EXPECT_THAT(error.what(),
                    testing::HasSubstr("New list for index 2 requested, but there is no list template "
                                       "(see attribute \"list-template\")"));
    }
    // The refused request must not leave a half-made column in the list.
    EXPECT_EQ(Browser().GetLists().size(), 2U);
}

// The root's child A fills column 0, A's children B and D column 1 and B's child C column 2. The
// template itself is not counted among the lists.
TEST_F(MCBBrowserTest, AListTemplateMakesOneColumnPerLevelShown)
{
    ASSERT_TRUE(
        BuildBrowser("tree=\"A/B/C;A/D\" default-item=\"A/B/C\" list-template=\"Column\" "
                     "list-container=\"Lists\"",
                     List("Column", 0) + R"(<smartcomponent title="Lists" x="0" y="0" w="400" h="200"/>)"))
        << builder->GetLastError();
    root->setBounds(0, 0, 400, 300);
    // The browser fills its columns only when it is on screen, so the root goes onto the desktop
    // before Show.
    root->addToDesktop(0);
    root->setVisible(true);
    Browser().Show();

    ASSERT_EQ(Browser().GetLists().size(), 3U);
    for (std::size_t position = 0; position < 3; ++position) {
        EXPECT_EQ(Column(position).GetName(), "List #" + std::to_string(position));
        EXPECT_EQ(Column(position).GetIndex(), static_cast<int>(position));
    }
    EXPECT_EQ(Column(1).GetRowCount(), 2) << "B and D";
    ASSERT_NE(Column(2).GetRow(0), nullptr);
    EXPECT_EQ(Column(2).GetRow(0)->GetText(), "C");
    EXPECT_TRUE(Column(2).GetRow(0)->IsSelected());
    // Taken off the desktop again before the fixture destroys the components.
    root->removeFromDesktop();
}

// The delimiter " - " turns "Bass - A" and "Bass - B" into one node Bass with the children A and
// B, while Pad stays a leaf. The dummy item joins the root's children as a node marked as default.
TEST_F(MCBBrowserTest, TheDummyItemAndMergedNamesReachTheColumns)
{
    ASSERT_TRUE(BuildBrowser("tree=\"Bass - A;Bass - B;Pad\" default-item=\"Pad\" dummy-item=\"None\" "
                             "merge-similar-node-delimiter=\" - \"",
                             List("L0", 0) + List("L1", 100)))
        << builder->GetLastError();
    root->addToDesktop(0);
    root->setVisible(true);
    Browser().Show();
    // A real selection and not a pre-selection; it opens Bass and so fills column 1.
    Browser().SelectNode(&Node("Bass"), false, 0);

    // Reads the rows themselves, which works because these few entries all lie in view and have
    // been made.
    const auto texts = [this](std::size_t position) {
        std::vector<std::string> shown;
        for (int row = 0; row < Column(position).GetRowCount(); ++row)
            shown.push_back(Column(position).GetRow(row)->GetText());
        return shown;
    };
    EXPECT_THAT(texts(0), testing::ElementsAre("Pad", "None", "Bass"));
    EXPECT_THAT(texts(1), testing::ElementsAre("A", "B"));
    EXPECT_TRUE(Node("None").isDefault);
    root->removeFromDesktop();
}

// The limits fit a window of thirty rows, three times the ten in view: 0 to 29 at the top and 40
// to 69 around a view that starts at row 50.
TEST_F(MCBBrowserTest, AColumnMakesRowsOnlyAroundTheRowsInView)
{
    ASSERT_TRUE(BuildBrowser("tree=\"L\"", List("L0", 0))) << builder->GetLastError();
    MCBBrowserListContainer& column = Column(0);
    column.SetItemCount(100);
    EXPECT_TRUE(column.HasRow(29));
    EXPECT_FALSE(column.HasRow(30));
    // The content has the height of all 100 rows of 20 px from the start, so the scroll range does
    // not depend on which rows exist.
    EXPECT_EQ(column.GetContent().getHeight(), 2000);

    column.CreateVisibleItems(50);
    // Row 35 lies between the two windows and was never made.
    EXPECT_FALSE(column.HasRow(35));
    EXPECT_TRUE(column.HasRow(40));
    EXPECT_TRUE(column.HasRow(69));
    EXPECT_FALSE(column.HasRow(70));
}

// Rows made in a batch share one attribute record, and this compares them with row 90, which
// EnsureRow makes by itself. The template sets several colours, a border and a font size so that a
// value lost in the shared record would show.
TEST_F(MCBBrowserTest, RowsMadeTogetherLookLikeARowMadeAlone)
{
    ASSERT_TRUE(
        BuildBrowser("tree=\"L\"", List("L0", 0), {},
                     R"(text-color="ffff0000" bg-color="ff102030" border="1" border-color="ff00ff00" )"
                     R"(text-fontsize="17" hover-bg-color="ff405060" text-color-active="ff0000ff")"))
        << builder->GetLastError();
    MCBBrowserListContainer& column = Column(0);
    column.SetItemCount(100);
    column.CreateVisibleItems(50);
    column.EnsureRow(90);
    ASSERT_NE(column.GetRow(90), nullptr);
    const IMCBBrowserItem& alone = *column.GetRow(90);
    // Shows first that the template's values arrived in the lone row; otherwise two rows that both
    // lack them would pass as equal.
    EXPECT_EQ(alone.GetAttributeValue("text-color").AsColour(), juce::Colour(0xffff0000u));
    EXPECT_EQ(alone.GetAttributeValue("hover-bg-color").AsColour(), juce::Colour(0xff405060u));
    // Takes the first, second and last row of the first window and the same of the second; the
    // rows of the first are still there after the view moved.
    for (const int row : {0, 1, 29, 40, 41, 69}) {
        ASSERT_NE(column.GetRow(row), nullptr) << row;
        const IMCBBrowserItem& made = *column.GetRow(row);
        // Its own: the name, the place and the entry's text (in every state's look).
        const auto own = [](const std::string& name) {
            // The length is tested first because the compare starts five characters before the
            // end, which a shorter name does not have.
            return name == "title" || name == "x" || name == "y" || name == "text" ||
                   (name.size() > 5 && name.compare(name.size() - 5, 5, "-text") == 0);
        };
        for (const auto& [name, entry] : made.GetAttributesTable().Entries())
            if (!own(name)) {
                EXPECT_TRUE(made.GetAttributeValue(name) == alone.GetAttributeValue(name))
                    << "row " << row << ": " << name;
            }
    }
}

// Four items at two per row make two rows. The second starts at 24, the 20 px of an item plus the
// 4 px separator, and its items stand side by side at x = 0 and x = 100.
TEST_F(MCBBrowserTest, ItemsOfOneRowShareItsHeightGapIncluded)
{
    ASSERT_TRUE(BuildBrowser(
        "tree=\"L\"", List("L0", 0, "number-of-column=\"2\"") +
                          R"(<MCBItemseparator title="Gap" list-names="L0" x="0" y="0" w="100" h="4"/>)"))
        << builder->GetLastError();
    MCBBrowserListContainer& column = Column(0);
    column.SetItemCount(4);
    ASSERT_NE(column.GetRow(3), nullptr);
    EXPECT_EQ(column.GetRow(2)->getBounds(), juce::Rectangle<int>(0, 24, 100, 20));
    EXPECT_EQ(column.GetRow(3)->getBounds(), juce::Rectangle<int>(100, 24, 100, 20));
}

// Three rows have two gaps, so the expected names end at sep_1 and nothing follows the last row.
TEST_F(MCBBrowserTest, TheSeparatorsAfterTheRowsAreNamedAfterTheirTemplateAndRow)
{
    ASSERT_TRUE(BuildBrowser(
        "tree=\"L\"",
        List("L0", 0) + R"(<MCBItemseparator title="sep" list-names="L0" x="0" y="0" w="100" h="4"/>)"))
        << builder->GetLastError();
    MCBBrowserListContainer& column = Column(0);
    column.SetItemCount(3);
    std::vector<std::string> names;
    // Rows and separators are children of the same content component; the cast picks out the
    // separators.
    for (juce::Component* child : column.GetContent().getChildren())
        if (auto* separator = dynamic_cast<MCBSeparator*>(child))
            names.push_back(separator->GetName());
    EXPECT_THAT(names, testing::ElementsAre("sep_0", "sep_1"));
}

TEST_F(MCBBrowserTest, AClickedLeafReachesTheListenerOnceAndAsksToClose)
{
    RecordingListener listener;
    ASSERT_NO_FATAL_FAILURE(ShowKeys("", listener));

    // Column 1 shows the children of the pre-selected Keys, so its row 0 is Piano.
    Browser().ItemClicked(1, 0);

    const std::string path = Node("Keys/Piano").GetPath(false);
    // An exact list in order: a signal sent twice would fail. The tree is two levels deep, so the
    // parent and the first column's entry are both Keys.
    EXPECT_THAT(listener.signals,
                testing::ElementsAre("ParentItemNameChanged=Keys", "FirstColumnItemNameChanged=Keys",
                                     "ItemNameChanged=Piano", "ItemPathChanged=" + path));
    // No closing option is given here, so this is the behaviour of a click by default.
    EXPECT_EQ(listener.closes, 1);
    // The listener is a local of the test while the browser lives until the fixture is destroyed,
    // so the pointer is taken back first.
    Browser().SetListener(nullptr);
}

// RefreshData replaces the tree while the question is still open, so the node the request was made
// with no longer exists. The answer has to find "A/y" in the new tree, and its neighbour must
// stay.
TEST_F(MCBBrowserTest, AConfirmedRemovalFindsItsNodeAgainInATreeRebuiltMeanwhile)
{
    ASSERT_TRUE(BuildBrowser("tree=\"A/x;A/y\" default-item=\"A/x\"", List("L0", 0) + List("L1", 100)))
        << builder->GetLastError();
    auto& popup = dynamic_cast<IMessagePopup&>(Component(kMessagePopupName));
    Browser().RequestRemoveItem(&Node("A/y"));
    Browser().RefreshData();

    // Button 0 is the one that confirms.
    popup.OnButtonClicked(popup.GetButton(0));

    EXPECT_EQ(Browser().GetRoot()->FindByPath("A/y"), nullptr);
    EXPECT_NE(Browser().GetRoot()->FindByPath("A/x"), nullptr);
}

TEST_F(MCBBrowserTest, OnlyRemovableUserEntriesOfferADeleteIconWhichAsksFirst)
{
    // Gives the test a home folder of its own, so that a mode file on the machine running it has
    // no influence.
    Velmara::Testing::IsolatedHome home;
    ASSERT_TRUE(BuildDeletableRows("Factory;User;None")) << builder->GetLastError();
    // The flags are changed before the rows are made, because a row decides on its delete icon
    // when it is created.
    Node("User").isFactory = false;
    Node("None").isFactory = false;
    Node("None").isDefault = true;
    MCBBrowserListContainer& column = Column(0);
    column.SetItemCount(3);
    EXPECT_EQ(column.GetRow(0)->GetDeleteIcon(), nullptr) << "factory content outside sound-design mode";
    EXPECT_EQ(column.GetRow(2)->GetDeleteIcon(), nullptr) << "the default item";
    SmartComponent* icon = column.GetRow(1)->GetDeleteIcon();
    ASSERT_NE(icon, nullptr);
    // The icon stands where the template declares it, relative to its own row and not to the
    // column.
    EXPECT_EQ(icon->getBounds(), juce::Rectangle<int>(80, 2, 16, 16));

    // Calls the row's listener method directly with the icon as the clicked component, so only the
    // removal is tested and not the way the event gets there.
    column.GetRow(1)->ComponentClicked(icon, Testing::LeftMouseEvent(*icon));
    EXPECT_NE(Browser().GetRoot()->FindByPath("User"), nullptr) << "nothing goes before the answer";
    auto& popup = dynamic_cast<IMessagePopup&>(Component(kMessagePopupName));
    popup.OnButtonClicked(popup.GetButton(0));
    EXPECT_EQ(Browser().GetRoot()->FindByPath("User"), nullptr);

    // Turns sound-design mode on inside the isolated home.
    home.root.WriteFile("home/.local/share/Velmara/TessaroCenter/sounddesignmode.txt", "1");
    // The rows are made again so that the icon is decided anew; User is gone, and row 0 is still
    // Factory.
    column.SetItemCount(1);
    EXPECT_NE(column.GetRow(0)->GetDeleteIcon(), nullptr) << "factory content in sound-design mode";
}

// A template without pre-selected colours leaves a pre-selected row looking plain, whereas any
// such colour switches it to its on state. The template's text and background colours serve as the
// row's active ones in that case.
TEST_F(MCBBrowserTest, APreSelectedRowTakesTheTemplatesPreSelectedColoursWhenItHasAny)
{
    const struct {
        const char* what;
        std::string attributes;
        bool coloured;
    } cases[] = {
        {"with colours", R"( text-color-pre-selected="ffff0000" bg-color-pre-selected="ff00ff00")", true},
        {"without", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(BuildBrowser("tree=\"A;B\"", List("L0", 0), {}, c.attributes)) << builder->GetLastError();
        MCBBrowserListContainer& column = Column(0);
        column.SetItemCount(2);
        column.SetPreSelectedIndex(1);
        IMCBBrowserItem& row = *column.GetRow(1);
        EXPECT_EQ(row.GetToggleState(), c.coloured) << "drawn in its on state only with colours of its own";
        EXPECT_EQ(row.GetColours().backgroundActive == juce::Colour(0xff00ff00), c.coloured);
        EXPECT_EQ(row.GetColours().textActive == juce::Colour(0xffff0000), c.coloured);
        // Holds in both cases: the on state of a pre-selected row is only a look and not a choice.
        EXPECT_FALSE(row.IsSelected());
    }
}

TEST_F(MCBBrowserTest, ADoubleClickValidatesTheSelectionAndItsSecondPressSelectsNothing)
{
    RecordingListener listener;
    // Closing on a single click is switched off, so the one close counted at the end can come only
    // from the double click.
    ASSERT_NO_FATAL_FAILURE(ShowKeys(R"(close-on-click="0" close-on-double-click="1")", listener));
    Browser().ItemClicked(1, 0);  // what the first click of the two asks for
    ASSERT_EQ(listener.closes, 0);
    // Forgets the signals of the first click, so whatever is recorded from here on would come from
    // the second press.
    listener.signals.clear();
    ASSERT_NE(Column(1).GetRow(0), nullptr);
    IMCBBrowserItem& row = *Column(1).GetRow(0);
    const bool before = row.GetToggleState();
    const juce::Time now = juce::Time::getCurrentTime();
    // The 2 near the end is the click count that marks this as the second press of a double click.
    const juce::MouseEvent secondPress(juce::Desktop::getInstance().getMainMouseSource(), {5.0f, 5.0f},
                                       juce::ModifierKeys::leftButtonModifier, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f,
                                       &row, &row, now, {5.0f, 5.0f}, now, 2, false);

    row.mouseDown(secondPress);
    // The press was dropped before Button saw it, so the toggle state has not moved.
    EXPECT_EQ(row.GetToggleState(), before);
    EXPECT_TRUE(listener.signals.empty());

    row.mouseDoubleClick(secondPress);
    EXPECT_EQ(listener.closes, 1);
    Browser().SetListener(nullptr);
}

// The icon covers x from 80 to 96 in a row 100 px wide. Its coordinates are added to those of the
// events on it, which decides whether the pointer is still over it.
TEST_F(MCBBrowserTest, ThePointerMovingOntoTheDeleteIconKeepsTheRowHoveredAndTheIconShown)
{
    Velmara::Testing::IsolatedHome home;
    ASSERT_TRUE(BuildDeletableRows("User")) << builder->GetLastError();
    Node("User").isFactory = false;
    MCBBrowserListContainer& column = Column(0);
    column.SetItemCount(1);
    IMCBBrowserItem& row = *column.GetRow(0);
    SmartComponent* icon = row.GetDeleteIcon();
    ASSERT_NE(icon, nullptr);
    // A cloned icon starts hidden although the row may be deleted; only the pointer brings it out.
    ASSERT_FALSE(icon->isVisible());

    row.mouseEnter(Testing::MouseAt(row, 10.0f, 10.0f));
    EXPECT_TRUE(icon->isVisible());
    row.mouseExit(Testing::MouseAt(row, 85.0f, 5.0f));  // onto the icon
    EXPECT_TRUE(icon->isVisible());
    row.MouseEntered(icon, Testing::MouseAt(*icon, 5.0f, 5.0f));
    EXPECT_TRUE(row.IsHovered());

    // (5, 5) on the icon is (85, 7) in the row, still inside the icon, so it stays visible
    // although the hover flag is already cleared.
    row.MouseExited(icon, Testing::MouseAt(*icon, 5.0f, 5.0f));  // still over the icon
    EXPECT_FALSE(row.IsHovered());
    EXPECT_TRUE(icon->isVisible());
    // (30, 5) on the icon is (110, 7) in the row, outside the icon, so the exit goes through and
    // hides it.
    row.MouseExited(icon, Testing::MouseAt(*icon, 30.0f, 5.0f));  // out of the row's right edge
    EXPECT_FALSE(icon->isVisible());
}

// Adds a clock moved by hand, so that the position after a given number of milliseconds is exact
// and does not depend on the machine.
class MCBBrowserScrollTest : public MCBBrowserTest {
protected:
    ~MCBBrowserScrollTest() override
    {
        root->removeFromDesktop();
        // Done here and not left to the base fixture, because the clock is a member of this class
        // and would be gone by the time the base destructor runs.
        DestroyComponents();
    }
    // Three columns of 100 px side by side in a view 150 px wide, scrolled in 250 ms.
    void BuildScrolling()
    {
        // The width of 150 and the duration of 250 come before the defaults of BuildBrowser and
        // win over them. The 600 px container is wider than the view, which leaves room to scroll.
        ASSERT_TRUE(BuildBrowser(
            "tree=\"A/B/C\" w=\"150\" animation-duration-ms=\"250\" list-template=\"Column\" "
            "list-container=\"Lists\" zoomable-component=\"Z\"",
            List("Column", 0) +
                R"(<zoomablecomponent title="Z" x="0" y="0" w="150" h="200" attached_comp="Lists">
                     <flex-horizontal title="Lists" x="0" y="0" w="600" h="200"/></zoomablecomponent>)"))
            << builder->GetLastError();
        root->setBounds(0, 0, 400, 300);
        root->addToDesktop(0);
        root->setVisible(true);
        // Selecting the leaf at the third level makes all three columns; the view is then put back
        // to 0, so every distance below counts from there.
        Browser().SelectNode(&Node("A/B/C"), false, 0);
        Browser().GetZoomable()->GetViewport().setViewPosition(0, 0);
    }
    int ViewX() { return Browser().GetZoomable()->GetViewport().getViewPositionX(); }

    DeclarativeUI::Testing::ManualWidgetClock clock;
};

// The easing is quadratic in the elapsed share of the time. A second target during the run
// replaces the end point but restarts neither the clock nor the starting position.
TEST_F(MCBBrowserScrollTest, TheColumnsEaseIntoViewAndANewTargetKeepsTheClock)
{
    BuildScrolling();
    ASSERT_EQ(Browser().GetLists().size(), 3U);
    ASSERT_EQ(Column(2).getX(), 200);

    // The view is 145 px wide beside its scroll bar: column 2 ends at its edge at x = 155.
    Browser().ScrollToColumn(2);
    clock.Advance(100);
    // (100 / 250) squared is 0.16, and 0.16 x 155 = 24.8 is cut to 24.
    EXPECT_EQ(ViewX(), 24) << "0.16 of 155 px after 100 of 250 ms";
    Browser().ScrollToColumn(1);
    clock.Advance(100);
    // Column 1 ends at 200, and 200 - 145 gives the target 55. After 200 of 250 ms the share is
    // 0.8 squared = 0.64, and 0.64 x 55 = 35.2 gives 35, counted from 0 and not from the 24
    // reached before.
    EXPECT_EQ(ViewX(), 35) << "0.64 of the way to 55 px, on the first clock";
    // 260 ms is past the duration, so the view lands on the target itself and the scrolling ends.
    clock.Advance(60);
    EXPECT_EQ(ViewX(), 55);
    EXPECT_FALSE(Browser().IsScrolling());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
