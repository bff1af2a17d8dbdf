// The column browser built from GUI XML over a small folder tree: columns along the selection,
// item states, keys, slots, parameters and the build faults.

#include "jucevelmaralib/src/Browser/Browser.h"

#include "jucevelmaralib/src/Browser/BrowserAdapter.h"
#include "jucevelmaralib/src/Browser/BrowserComponents.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/MouseListener.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/dialogs/DialogComponents.h"
#include "jucevelmaralib/src/dialogs/IMessagePopup.h"
#include "jucevelmaralib/src/dialogs/testing/PopupTestSupport.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"

#include <gtest/gtest.h>

#include <sstream>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::SmartComponent;

// Templates for a column, an item and a separator. The fixture relies on their shape: a column
// holds a container named after it, and an item's first child is the text that Column reads.
constexpr const char* kTemplates = R"(<templates>
  <template id="Column"><components>
    <zoomablecomponent title="${name} Zoomable" x="0" y="0" w="100" h="60" attached_comp="${name} Container">
      <flex-vertical title="${name} Container" x="0" y="0" w="100" h="60"/>
    </zoomablecomponent>
  </components></template>
  <template id="Row"><components>
    <smartcomponent title="${name} Text" x="0" y="0" w="100" h="20" text="${text}"/>
  </components></template>
  <template id="Gap"><components>
    <smartcomponent title="${name} Line" x="0" y="0" w="2" h="60"/>
  </components></template>
</templates>)";

// Builds a real browser over a small folder tree on disk and offers shorthand for clicks, keys,
// slots and the visible columns. The files are written before a test builds its element, so the
// first build of the tree finds them.
class BrowserTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    BrowserTest()
    {
        for (const char* file : {"Tree/Bass/Sub/Deep.xml", "Tree/Bass/Sub/Wide.xml", "Tree/Bass/Fat.xml",
                                 "Tree/Keys/Piano.xml", "Tree/Keys/Organ.xml", "Tree/Lead.xml"})
            folder.WriteFile(file, "<x/>");
    }
    ~BrowserTest() override { DestroyComponents(); }

    std::string Tree() const { return (folder.Path() / "Tree").string(); }
    // Extra attributes land in the same tag, so a test may add some but must not repeat one given
    // here: XML forbids duplicates. The animation duration is zero so that columns need no time to
    // scroll into place.
    std::string Element(const std::string& attributes, const std::string& children = Children()) const
    {
        return "<filebrowser title=\"B\" x=\"0\" y=\"0\" w=\"250\" h=\"60\" root-folder=\"" + Tree() +
               "\" uses-factory-user-path=\"0\" extensions=\".xml\" list-template=\"Column\" "
               "item-template=\"Row\" "
               "animation-duration-ms=\"0\" " +
               attributes + ">" + children + "</filebrowser>";
    }
    // The browser looks up its scrollable and container by its own title, so "B" needs "B
    // Zoomable" and "B Container". The fault cases at the end break one name each.
    static std::string Children()
    {
        return R"(<zoomablecomponent title="B Zoomable" x="0" y="0" w="250" h="60" attached_comp="B Container">
                    <flex-horizontal title="B Container" x="0" y="0" w="600" h="60"/></zoomablecomponent>)";
    }
    // Starts from a fresh builder with the component kinds the XML uses. The message and text
    // input popups come before the browser element in the file. False means the build failed, with
    // the reason in the builder's last error.
    bool BuildElement(const std::string& element)
    {
        ReplaceBuilder([](SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(newRoot);
            DeclarativeUI::ComponentFactory& factory = fresh->GetFactory();
            RegisterBrowserComponents(factory);
            RegisterListsComponents(factory);
            RegisterWindowComponents(factory);
            RegisterDialogsComponents(factory);
            RegisterTextBoxComponents(factory);
            Testing::RegisterPlainButton(factory);
            return fresh;
        });
        const std::string popups =
            Testing::PopupElement("message-popup", kMessagePopupName) +
            Testing::PopupElement(
                "text-input-popup", "TextInputPopup",
                R"(<textbox title="TextInputPopup Text Entry" editable="1" x="0" y="140" w="300" h="20"/>)");
        return Build(DeclarativeUI::Testing::GuiFile(std::string(kTemplates) + "<components>" + popups +
                                                     element + "</components>"));
    }
    Browser& TheBrowser() { return dynamic_cast<Browser&>(Component("B")); }
    // The path is relative to Tree and keeps its extension: "Lead.xml" finds the node shown as
    // "Lead". The lookup result is dereferenced unchecked, so the node has to exist in the current
    // tree.
    BrowserNode& Node(const std::string& relative)
    {
        return *TheBrowser().GetNavigator().GetModel().FindNodeByPath(
            (folder.Path() / "Tree" / relative).string());
    }
    const std::vector<std::unique_ptr<BrowserListDef>>& Lists()
    {
        return TheBrowser().GetAdapter().GetLists();
    }
    // The texts of a column's items, "*" after a selected one and "+" after a focused one.
    std::string Column(std::size_t index)
    {
        std::string text;
        // An index past the last list throws and fails the test, rather than reading as an empty
        // column.
        const BrowserListDef& list = *Lists().at(index);
        for (std::size_t at = 0; at < list.container->GetOwnedChildCount(); ++at) {
            SmartComponent& item = *list.container->GetOwnedChildAt(at);
            const std::string& state = item.GetCurrentState();
            text += (text.empty() ? "" : " ") + item.GetOwnedChildAt(0)->GetText() +
                    (state == "selected"  ? "*"
                     : state == "focused" ? "+"
                                          : "");
        }
        return text;
    }
    // Lists can be kept but hidden, so the visible ones are filtered out here instead of counting
    // all of them.
    std::vector<std::string> VisibleColumns()
    {
        std::vector<std::string> columns;
        for (std::size_t index = 0; index < Lists().size(); ++index)
            if (Lists()[index]->container->isVisible())
                columns.push_back(Column(index));
        return columns;
    }
    void Press(int key) { TheBrowser().keyPressed(juce::KeyPress(key)); }
    // Calls the item's listener directly, with no window or real pointer. The item is found by its
    // node, so the node has to be in that column or the lookup throws. A double click is the
    // release followed by the double-click callback, if one is set.
    void ClickItem(std::size_t column, const std::string& relative, bool twice = false)
    {
        BrowserListDef::Item& item = Lists().at(column)->items.at(&Node(relative));
        const juce::MouseEvent event = Testing::LeftMouseEvent(*item.component);
        item.listener->onUp(event);
        if (twice && item.listener->onDoubleClick)
            item.listener->onDoubleClick(event);
    }
    void Call(const std::string& slot)
    {
        DeclarativeUI::SignalSlotEntry entry;
        // A failed assertion leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_TRUE(TheBrowser().GetSlot(entry, slot)) << slot;
        boost::any_cast<std::function<void()>>(entry.value)();
    }
};

// Folders come before files, so Bass and Keys precede Lead. Selecting Deep opens one column for
// each level and marks its ancestors Bass and Sub as selected too.
TEST_F(BrowserTest, TheFirstColumnListsFoldersFirstAndSelectingALeafShowsItsChain)
{
    ASSERT_TRUE(BuildElement(Element(""))) << builder->GetLastError();
    EXPECT_EQ(VisibleColumns(), std::vector<std::string>{"Bass Keys Lead"});
    TheBrowser().GetNavigator().SelectNode(Node("Bass/Sub/Deep.xml"), true);
    EXPECT_EQ(VisibleColumns(), (std::vector<std::string>{"Bass* Keys Lead", "Sub* Fat", "Deep* Wide"}));
}

// Clicking the folder marks it focused and opens its children, sorted by name: Organ comes first
// although Piano was written first.
TEST_F(BrowserTest, FocusingAFolderShowsItsChildrenUnmarked)
{
    ASSERT_TRUE(BuildElement(Element(""))) << builder->GetLastError();
    ClickItem(0, "Keys");
    EXPECT_EQ(VisibleColumns(), (std::vector<std::string>{"Bass Keys+ Lead", "Organ Piano"}));
}

// Right enters Keys at Organ and Down goes on to Piano, while Keys stays marked as the ancestor.
// close-on-return is off so that the columns remain to be checked after Return. Left then starts
// from the selected Piano, as nothing is focused, and focuses Keys.
TEST_F(BrowserTest, ArrowKeysMoveTheFocusAndReturnSelectsAndHides)
{
    ASSERT_TRUE(BuildElement(Element("close-on-return=\"0\""))) << builder->GetLastError();
    ClickItem(0, "Keys");
    Press(juce::KeyPress::rightKey);
    Press(juce::KeyPress::downKey);
    EXPECT_EQ(VisibleColumns(), (std::vector<std::string>{"Bass Keys+ Lead", "Organ Piano+"}));
    Press(juce::KeyPress::returnKey);
    EXPECT_EQ(VisibleColumns(), (std::vector<std::string>{"Bass Keys* Lead", "Organ Piano*"}));
    Press(juce::KeyPress::leftKey);
    EXPECT_EQ(TheBrowser().GetNavigator().GetFocused(), &Node("Keys"));
}

TEST_F(BrowserTest, ADroppedListIsLoggedAtWarningWithTheAddressItsCreationLogged)
{
    ASSERT_TRUE(BuildElement(Element(""))) << builder->GetLastError();
    TheBrowser().GetNavigator().SelectNode(Node("Bass/Sub/Deep.xml"), true);
    ASSERT_EQ(Lists().size(), 3u);
    // The address is taken as text while the list is alive, since ResetLists destroys it and the
    // log line is all that remains to compare.
    std::ostringstream address;
    address << static_cast<const void*>(Lists()[2].get());
    EXPECT_EQ(Lines("Creating list def @" + address.str()).size(), 1u);
    EXPECT_TRUE(Lines("Deleting list def @").empty());
    TheBrowser().GetAdapter().ResetLists();
    ASSERT_TRUE(Lists().empty());
    // One line for each of the three columns, so the reset reports every list it drops and not
    // just the last.
    EXPECT_EQ(Lines("Deleting list def @").size(), 3u);
    const std::vector<std::string> deleted = Lines("Deleting list def @" + address.str());
    ASSERT_EQ(deleted.size(), 1u);
    EXPECT_NE(deleted[0].find("\u25CF WARNING "), std::string::npos) << deleted[0];
}

// Bass lists the folder Sub before the file Fat, so Return moves the focus to Sub. Hiding drops
// the lists, yet the focused node survives because it belongs to the model's tree.
TEST_F(BrowserTest, ReturnOnAFocusedFolderMovesTheFocusInAndHidesTheBrowser)
{
    ASSERT_TRUE(BuildElement(Element(""))) << builder->GetLastError();
    ClickItem(0, "Bass");
    Press(juce::KeyPress::returnKey);
    EXPECT_EQ(TheBrowser().GetNavigator().GetFocused(), &Node("Bass/Sub"));
    EXPECT_FALSE(TheBrowser().isVisible());
    EXPECT_TRUE(Lists().empty());
}

// Selecting clears the focus, so Keys is focused once more afterwards to hold both states. A focus
// move shows it as focused, while filling the list afresh lets the selected state win.
TEST_F(BrowserTest, AFocusedAndSelectedItemShowsFocusedAndSelectedAgainWhenItsListIsFilled)
{
    ASSERT_TRUE(BuildElement(Element(""))) << builder->GetLastError();
    BrowserNavigator& navigator = TheBrowser().GetNavigator();
    navigator.FocusNode(Node("Keys"), false);
    navigator.SelectNode(Node("Keys"), false);
    navigator.FocusNode(Node("Keys"), false);
    EXPECT_EQ(Column(0), "Bass Keys+ Lead");
    TheBrowser().GetAdapter().PopulateList(0, *navigator.GetModel().GetRoot());
    EXPECT_EQ(Column(0), "Bass Keys* Lead");
}

// A click moves onto the node; with use-focus off, a move onto a leaf is a selection.
TEST_F(BrowserTest, WithoutFocusAClickOnALeafSelectsItAtOnce)
{
    ASSERT_TRUE(BuildElement(Element("use-focus=\"0\""))) << builder->GetLastError();
    ClickItem(0, "Lead.xml");
    EXPECT_EQ(TheBrowser().GetNavigator().GetSelected(), &Node("Lead.xml"));
}

TEST_F(BrowserTest, WithFocusADoubleClickSelectsALeaf)
{
    ASSERT_TRUE(BuildElement(Element(""))) << builder->GetLastError();
    ClickItem(0, "Lead.xml");
    // With use-focus on, a single click just focuses the leaf, so nothing is selected until the
    // double click.
    EXPECT_EQ(TheBrowser().GetNavigator().GetSelected(), nullptr);
    ClickItem(0, "Lead.xml", true);
    EXPECT_EQ(TheBrowser().GetNavigator().GetSelected(), &Node("Lead.xml"));
}

TEST_F(BrowserTest, EscapeHidesOnlyWhenAskedAndTheToggleRebuildsFromDisk)
{
    ASSERT_TRUE(BuildElement(Element("close-on-escape=\"0\""))) << builder->GetLastError();
    // The false result says that the browser did not consume the key, so it can be handled
    // elsewhere.
    EXPECT_FALSE(TheBrowser().keyPressed(juce::KeyPress(juce::KeyPress::escapeKey)));
    Call("ToggleVisibleBrowser");
    EXPECT_FALSE(TheBrowser().isVisible());
    EXPECT_TRUE(Lists().empty());
    // Written while the browser is hidden, so it can appear only if showing the browser reads the
    // folder again. Another then sorts before Lead, but after the folders.
    folder.WriteFile("Tree/Another.xml", "<x/>");
    Call("ToggleVisibleBrowser");
    EXPECT_TRUE(TheBrowser().isVisible());
    EXPECT_EQ(VisibleColumns(), std::vector<std::string>{"Bass Keys Another Lead"});
}

// A single column needs no separator and three columns need two. Numbering follows the list behind
// the separator, so the first one is #1 and stands before the list at index 1.
TEST_F(BrowserTest, SeparatorsStandBeforeEveryListButTheFirst)
{
    ASSERT_TRUE(BuildElement(Element("separator-template=\"Gap\""))) << builder->GetLastError();
    EXPECT_TRUE(TheBrowser().GetAdapter().GetSeparators().empty());
    TheBrowser().GetNavigator().SelectNode(Node("Bass/Sub/Deep.xml"), false);
    ASSERT_EQ(TheBrowser().GetAdapter().GetSeparators().size(), 2u);
    EXPECT_EQ(TheBrowser().GetAdapter().GetSeparators()[0]->getName(), "B Separator#1");
}

// The string keeps its braces unresolved, the double is evaluated from "2*3" to 6, and the colour
// is read as hex with alpha first. std::get throws if a constant was stored as another kind, so
// the checks cover the kind as well as the value.
TEST_F(BrowserTest, ItemConstantsKeepTheirKindsAndAWrongKindIsLogged)
{
    ASSERT_TRUE(BuildElement(Element("", Children() + R"(<item-constants>
        <string name="caption" value="{MainColour}"/><double name="size" value="2*3"/>
        <color name="tint" value="FF102030"/><integer name="bad" value="1"/><string name="nameless"/>
      </item-constants>)")))
        << builder->GetLastError();
    const BrowserAdapter::Constants& constants = TheBrowser().GetAdapter().GetItemConstants();
    EXPECT_EQ(std::get<std::string>(constants.at("caption")), "{MainColour}");
    EXPECT_EQ(std::get<double>(constants.at("size")), 6.0);
    EXPECT_EQ(std::get<juce::Colour>(constants.at("tint")), juce::Colour(0xFF102030));
    EXPECT_FALSE(constants.contains("bad"));
    // An unsupported kind and an entry without name and value are each logged once and left out;
    // neither makes the build fail.
    EXPECT_EQ(Lines("Wrong constant type \"integer\". Browser's \"item-constants\" only support").size(), 1u);
    EXPECT_EQ(Lines("Item constants require a name and a value.").size(), 1u);
}

// The bad text must leave the green from the attribute in place. The valid blue afterwards shows
// that the setter still works after a failure.
TEST_F(BrowserTest, AMalformedAccentColourIsLoggedAndTheColourKept)
{
    ASSERT_TRUE(BuildElement(Element("accent-color=\"FF00FF00\""))) << builder->GetLastError();
    EXPECT_NO_THROW(TheBrowser().SetAccentColour("not a colour"));
    EXPECT_EQ(TheBrowser().GetAccentColour(), juce::Colour(0xFF00FF00));
    TheBrowser().SetAccentColour("FF0000FF");
    EXPECT_EQ(TheBrowser().GetAccentColour(), juce::Colour(0xFF0000FF));
}

// The children given to the browser element and a part of the error text expected for them.
struct MissingChildCase {
    const char* children;
    const char* error;
};

class BrowserBuildFaultTest : public BrowserTest, public ::testing::WithParamInterface<MissingChildCase> {};

// Searches for a fragment, so the builder may put its own context around the browser's message.
TEST_P(BrowserBuildFaultTest, AMissingChildFailsTheBuild)
{
    EXPECT_FALSE(BuildElement(Element("", GetParam().children)));
    EXPECT_NE(builder->GetLastError().find(GetParam().error), std::string::npos) << builder->GetLastError();
}

// The first case has no children, so the search already stops at the scrollable. The second has
// the scrollable but names its content "Other", so the build gets one step further and fails on
// the container.
INSTANTIATE_TEST_SUITE_P(
    Children, BrowserBuildFaultTest,
    ::testing::Values(
        MissingChildCase{"", "Could not find browser scrollable named B Zoomable\""},
        MissingChildCase{
            R"(<zoomablecomponent title="B Zoomable" x="0" y="0" w="10" h="10" attached_comp="Other">
                                         <smartcomponent title="Other" x="0" y="0" w="10" h="10"/></zoomablecomponent>)",
            "Could not find browser's list container named \"B Container\""}));

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
