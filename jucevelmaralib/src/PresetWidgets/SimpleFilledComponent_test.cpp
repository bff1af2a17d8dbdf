/*
 * Drives a toggle-item grid from the outside: an XML snippet builds it, slots or direct calls fill
 * it, simulated mouse events click it, and the checks read texts, bounds, visibility and selection
 * back. Four int signals are recorded right after a successful build; a test that needs another
 * signal connects it itself. Emissions share one journal that is usually compared as a whole, so
 * their order counts and the journal has to be cleared just before the step being checked. One
 * test skips the builder and constructs a derived grid directly.
 */
#include "jucevelmaralib/src/PresetWidgets/SimpleFilledComponent.h"

#include "jucevelmaralib/src/PresetWidgets/PresetWidgetComponents.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::CallSlot;
using DeclarativeUI::Testing::GuiFile;
using DeclarativeUI::Testing::RecordSignal;

class SimpleFilledComponentTest : public DeclarativeUI::Testing::BuilderTest {
protected:
    // Builds a grid "G" 300 wide with the attributes, by a new builder; its signals are recorded.
    bool BuildGrid(const std::string& attributes, const std::string& element = "simplefilledcomponent")
    {
        // A fresh builder per call lets one test build "G" several times, also after a failed
        // build. The element creators have to be registered again because the new builder brings
        // its own factory.
        ReplaceBuilder([](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<DeclarativeUI::Testing::TestBuilder>(newRoot);
            RegisterPresetWidgetComponents(fresh->GetFactory());
            return fresh;
        });
        journal.clear();
        const bool built =
            Build(GuiFile("<components><" + element + R"( title="G" x="0" y="0" w="300" h="10" )" +
                          attributes + "/></components>"));
        // Recording starts after the build, so signals emitted while the grid is being built don't
        // reach the journal. A failed build leaves no "G" to connect to.
        if (built)
            for (const char* name : {"IsEmpty", "DisableNext", "DisablePrevious", "HideSeeAll"})
                RecordSignal<void(int)>(Grid(), name, journal);
        return built;
    }
    // Valid only after a successful build; the reference cast throws std::bad_cast when "G" is
    // some other component.
    SimpleFilledComponent& Grid() { return dynamic_cast<SimpleFilledComponent&>(Component("G")); }
    void Fill(const std::string& names)
    {
        CallSlot<void(const std::string&)>(Grid(), "FillWithNames", names);
    }
    std::vector<std::string> Texts()
    {
        std::vector<std::string> texts;
        // Stops at the item count, not the list size, so hidden items left over from a longer fill
        // are skipped while a last element is included.
        for (int i = 0; i < Grid().GetItemCount(); ++i)
            texts.push_back(Grid().GetItem(i).GetText());
        return texts;
    }
    static void Click(EditableButton& item,
                      juce::ModifierKeys modifiers = juce::ModifierKeys::leftButtonModifier)
    {
        // The event names the item as both target and origin and lies at its centre, so it counts
        // as a single click without a drag inside the item.
        const auto position = item.getLocalBounds().getCentre().toFloat();
        const juce::MouseEvent e(juce::Desktop::getInstance().getMainMouseSource(), position, modifiers, 1.0f,
                                 0.0f, 0.0f, 0.0f, 0.0f, &item, &item, juce::Time::getCurrentTime(), position,
                                 juce::Time::getCurrentTime(), 1, false);
        // Items toggle on the press, so the selection has already changed here; the release
        // completes the gesture.
        item.mouseDown(e);
        item.mouseUp(e);
    }

    // One entry per emission in the order they arrive, written as the signal name with its
    // argument, such as "DisableNext(0)".
    std::vector<std::string> journal;
};

TEST_F(SimpleFilledComponentTest, AGridWithoutItemHeightFailsToBuild)
{
    EXPECT_FALSE(BuildGrid(R"(elem-by-row="3")"));
    EXPECT_THAT(builder->GetLastError(), ::testing::HasSubstr("Attribute (item-h) required not defined"));
    EXPECT_EQ(builder->FindComponent("G"), nullptr);
}

TEST_F(SimpleFilledComponentTest, BadBoundsFailTheBuildAndThreeNumbersLeaveThemUnset)
{
    EXPECT_FALSE(BuildGrid(R"(item-h="30" title-bounds="1,x,3,4")"));
    // Too few numbers are tolerated and leave the bounds unset, whereas the "x" above is a
    // conversion error that stops the build.
    ASSERT_TRUE(BuildGrid(R"(item-h="30" title-bounds="1,2,3")")) << builder->GetLastError();
    EXPECT_FALSE(Grid().GetAttributes().titleBounds.has_value());
    ASSERT_TRUE(BuildGrid(R"(item-h="30" title-bounds="1,2,3,4")")) << builder->GetLastError();
    EXPECT_EQ(Grid().GetAttributes().titleBounds, (std::array<int, 4>{1, 2, 3, 4}));
}

TEST_F(SimpleFilledComponentTest, FillingWithEmptyPiecesMakesOneItemPerName)
{
    ASSERT_TRUE(BuildGrid(R"(item-h="30")")) << builder->GetLastError();
    Fill("a,,b");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Grid().GetSelectedNames(), (std::vector<std::string>{"a", "b"}));  // filled ones are on
    EXPECT_EQ(Grid().GetItem(1).getTitle(), "b, use arrow keys to navigate through.");
    EXPECT_EQ(Grid().GetItem(1).getName(), "G filters button 1");
    // Shrinking from two names to one hides the second item but keeps its text, which is why
    // GetNames still returns "b" after "c".
    Fill("c");
    EXPECT_EQ(Grid().GetItemListSize(), 2);  // the second item stays, hidden
    EXPECT_FALSE(Grid().GetItem(1).isVisible());
    EXPECT_EQ(Grid().GetNames(), (std::vector<std::string>{"c", "b"}));
}

TEST_F(SimpleFilledComponentTest, ThreeColumnsOfThreeHundredPixelsSitAtZero103And207)
{
    ASSERT_TRUE(BuildGrid(R"(item-h="30" elem-by-row="3" padding="10")")) << builder->GetLastError();
    Fill("Bass,Lead,Pad,Keys");
    std::vector<juce::Rectangle<int>> bounds;
    for (int i = 0; i < 4; ++i)
        bounds.push_back(Grid().GetItem(i).getBounds());
    // Two gaps of 10 leave 280 for three columns, about 93.33 each, so columns start at 0, 103.33
    // and 206.67. The positions are rounded from the exact step: adding up whole widths would put
    // the third column at 206 instead of 207. The fourth name wraps to y = 30 + 10.
    EXPECT_EQ(bounds, (std::vector<juce::Rectangle<int>>{
                          {0, 0, 93, 30}, {103, 0, 93, 30}, {207, 0, 93, 30}, {0, 40, 93, 30}}));
    EXPECT_EQ(Grid().GetRows(), 2);
    EXPECT_EQ(Grid().getHeight(), (31 * 2 + 30));  // 3 paddings of 10
}

TEST_F(SimpleFilledComponentTest, PagingTenNamesByFourStepsToThreeThenSix)
{
    // One row of four is a page, and a step moves by three, so the last item of a page comes first
    // on the next: 0 to 3, then 3 to 6, then 6 to 9.
    ASSERT_TRUE(BuildGrid(R"(item-h="30" elem-by-row="4" max-rows="1")")) << builder->GetLastError();
    Fill("0,1,2,3,4,5,6,7,8,9");
    EXPECT_EQ(Grid().GetFirstVisible(), 0);
    journal.clear();
    CallSlot<void()>(Grid(), "ScrollNext");
    EXPECT_EQ(Grid().GetFirstVisible(), 3);
    EXPECT_EQ(journal, (std::vector<std::string>{"DisablePrevious(0)", "DisableNext(0)"}));
    EXPECT_FALSE(Grid().GetItem(2).isVisible());
    EXPECT_TRUE(Grid().GetItem(6).isVisible());
    // Item 3 is laid out relative to the first visible item, so it moves from the fourth column to
    // the first.
    EXPECT_EQ(Grid().GetItem(3).getX(), 0);
    journal.clear();
    CallSlot<void()>(Grid(), "ScrollNext");
    EXPECT_EQ(Grid().GetFirstVisible(), 6);
    // The page from 6 reaches the tenth name, so there is nothing further to scroll to, and the
    // next call leaves the position at 6.
    EXPECT_EQ(journal, (std::vector<std::string>{"DisablePrevious(0)", "DisableNext(1)"}));
    CallSlot<void()>(Grid(), "ScrollNext");
    EXPECT_EQ(Grid().GetFirstVisible(), 6);
    // Showing everything drops the one-row limit: ten names at four per row take three rows.
    CallSlot<void(int)>(Grid(), "ShowAll", 1);
    EXPECT_TRUE(Grid().IsShowingAll());
    EXPECT_EQ(Grid().GetRows(), 3);
}

TEST_F(SimpleFilledComponentTest, AClickTogglesAnItemAndReportsTheSelection)
{
    ASSERT_TRUE(BuildGrid(R"(item-h="30")")) << builder->GetLastError();
    // Filling through SetNames leaves the items off, unlike the "FillWithNames" slot, so the first
    // click turns an item on and the reports start from an empty selection.
    Grid().SetNames({"Bass", "Lead", "Pad"}, false, true);
    for (const char* name : {"SelectedNames", "ElementClickedString"})
        RecordSignal<void(const std::string&)>(Grid(), name, journal);
    journal.clear();
    Click(Grid().GetItem(2));
    Click(Grid().GetItem(0));
    // The selection is reported before the clicked name. The second report lists Bass before Pad
    // although Pad was clicked first, because the names come sorted and not in click order.
    EXPECT_EQ(journal, (std::vector<std::string>{"SelectedNames(Pad)", "ElementClickedString(Pad)",
                                                 "SelectedNames(Bass,Pad)", "ElementClickedString(Bass)"}));
    EXPECT_EQ(Grid().GetSelectedNames(), (std::vector<std::string>{"Bass", "Pad"}));
}

TEST_F(SimpleFilledComponentTest, TheLastElementReportsItsClickAndIsNoName)
{
    ASSERT_TRUE(BuildGrid(R"(item-h="30" last-element="1" last-element-name="More")"))
        << builder->GetLastError();
    Grid().SetNames({"Bass"}, false, true);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Bass", "More"}));
    RecordSignal<void()>(Grid(), "LastAdditionalElementClicked", journal);
    // Recorded to show its absence: the last element sends its own signal in place of the ordinary
    // click.
    RecordSignal<void()>(Grid(), "ElementClicked", journal);
    journal.clear();
    Click(Grid().GetItem(1));
    EXPECT_EQ(journal, std::vector<std::string>{"LastAdditionalElementClicked"});
    EXPECT_EQ(Grid().GetSelectedNames(), std::vector<std::string>{});
}

TEST_F(SimpleFilledComponentTest, SelectingWithNotifyReportsOncePerItem)
{
    ASSERT_TRUE(BuildGrid(R"(item-h="30")")) << builder->GetLastError();
    Grid().SetNames({"a", "b", "c"}, false, true);
    RecordSignal<void(const std::string&)>(Grid(), "SelectedNames", journal);
    journal.clear();
    Grid().SelectNames({"b", "c"}, true);
    // There are three reports for two selected names, one for each item in the grid. The first is
    // empty because "a" stays off, then the selection grows as "b" and "c" turn on.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"SelectedNames()", "SelectedNames(b)", "SelectedNames(b,c)"}));
}

TEST_F(SimpleFilledComponentTest, EmptyAndOneRowCountsAreSignalled)
{
    ASSERT_TRUE(BuildGrid(R"(item-h="30" elem-by-row="5")")) << builder->GetLastError();
    journal.clear();
    // No names have been filled in yet, and a count of zero is still signalled.
    Grid().SetItemCount(0);
    EXPECT_EQ(journal, (std::vector<std::string>{"IsEmpty(1)", "DisableNext(1)", "HideSeeAll(1)"}));
    journal.clear();
    // Six names at five per row need a second row, so all three flags turn to 0.
    Fill("a,b,c,d,e,f");
    EXPECT_EQ(journal, (std::vector<std::string>{"IsEmpty(0)", "DisableNext(0)", "HideSeeAll(0)"}));
}

TEST_F(SimpleFilledComponentTest, FlowingRowsWrapAtTheGridsWidth)
{
    ASSERT_TRUE(BuildGrid(R"(item-h="20" padding="4")")) << builder->GetLastError();
    Fill("one,two,three,four,five,six,seven,eight,nine,ten,eleven,twelve");
    EXPECT_GT(Grid().GetRows(), 1);
    for (int i = 0; i < Grid().GetItemCount(); ++i) {
        const auto bounds = Grid().GetItem(i).getBounds();
        EXPECT_LE(bounds.getRight(), 300) << i;
        EXPECT_EQ(bounds.getY() % 24, 0) << i;  // rows of 20 plus 4
        EXPECT_GE(bounds.getWidth(), 40) << i;  // at least twice the height
    }
}

TEST_F(SimpleFilledComponentTest, AnActiveColourThatIsNoColourIsUnset)
{
    ASSERT_TRUE(BuildGrid(R"(item-h="20" text-color-active="FF00FF00")")) << builder->GetLastError();
    RecordSignal<void(const std::string&)>(Grid(), "UpdateListenersColor", journal);
    Fill("a");
    Grid().SelectNames({"a"}, false);
    // A colour different from the one in the attribute shows that the signal carries the newly set
    // value.
    Grid().SetTextColourActive("FF112233");
    EXPECT_EQ(journal.back(), "UpdateListenersColor(FF112233)");
    // Text that can't be parsed resets the colour to unset; the earlier FF112233 isn't kept.
    Grid().SetTextColourActive("nope");
    EXPECT_EQ(Grid().GetAttributes().textActive, SimpleFilledComponent::kUnset);
}

TEST_F(SimpleFilledComponentTest, ObscuredItemsThatAreNotAvailableStayVisibleButDimmed)
{
    // A grid whose filter model knows only "Bass".
    struct OnlyBass : SimpleFilledComponent {
        using SimpleFilledComponent::SimpleFilledComponent;
        bool IsNameAvailable(const std::string& name) const override { return name == "Bass"; }
    };
    // The remaining defaults apply, among them NotMatching::Obscure, which keeps "Lead" visible
    // but disabled instead of hiding it.
    SimpleFilledComponent::Attributes attributes;
    attributes.itemHeight = 20;
    OnlyBass grid("Obscured", attributes);
    // Without a builder nothing else gives the grid a width for its flowing rows.
    grid.setSize(300, 20);
    grid.SetTextColour(juce::Colour(0xFFFFFFFF));
    grid.SetNames({"Bass", "Lead"}, false, true);
    EditableButton& lead = grid.GetItem(1);
    EXPECT_TRUE(lead.isVisible());
    EXPECT_FALSE(lead.isEnabled());
    // The opaque white text has alpha 255, and 0x66 is 102, so the unavailable name is drawn at 40
    // percent.
    EXPECT_EQ(lead.Text().GetTextColour().getAlpha(), 0x66);
    EXPECT_TRUE(grid.GetItem(0).isEnabled());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
