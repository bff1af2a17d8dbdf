/*
 * Checks the list's selection, colours, signals and stacking on lists built from XML. The fixture
 * generates the markup, builds it and connects both signals to a journal of text lines, so a test
 * can compare what was emitted as well as the resulting state. Clicks are handed straight to the
 * listener method with a synthetic mouse event, and keys go directly to MoveByKey, so no real
 * input is needed. Tests that check the signals of a later step clear the journal first.
 */
#include "jucevelmaralib/src/widgets/lists/SCList.h"

#include "jucevelmaralib/src/widgets/lists/testing/ListsBuilderTest.h"

#include <gmock/gmock.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Has to match the bg-color that BuildList writes for every item, just as kActive has to match the
// active-color the tests pass in.
constexpr juce::uint32 kNormal = 0xFF202020;
constexpr juce::uint32 kActive = 0xFF00A0FF;

// Adds the left button to the given modifiers, so a test names only Ctrl or Shift. The component
// serves as both the event's target and its originator.
juce::MouseEvent ClickWith(juce::Component& component, juce::ModifierKeys mods)
{
    const juce::Point<float> position{1.0f, 1.0f};
    return juce::MouseEvent(juce::Desktop::getInstance().getMainMouseSource(), position,
                            mods.withFlags(juce::ModifierKeys::leftButtonModifier), 1.0f, 0.0f, 0.0f, 0.0f,
                            0.0f, &component, &component, juce::Time::getCurrentTime(), position,
                            juce::Time::getCurrentTime(), 1, false);
}

class SCListTest : public Testing::ListsBuilderTest {
protected:
    // `count` items of 100 x 20 stacked from the top, item 1 with a "Clean" child.
    SCList& BuildList(int count, const std::string& attributes = {})
    {
        std::string items;
        for (int n = 1; n <= count; ++n) {
            const std::string name = "L_Item_" + std::to_string(n);
            items += "<smartcomponent title=\"" + name + "\" x=\"0\" y=\"" + std::to_string(20 * (n - 1)) +
                     "\" w=\"100\" h=\"20\" bg-color=\"FF202020\">";
            if (n == 1)
                items += "<smartcomponent title=\"" + name + "_Clean\" x=\"80\" y=\"0\" w=\"20\" h=\"20\"/>";
            items += "</smartcomponent>";
        }
        // The height equals the stacked items, 20 for each, but at least 20 so that a list without
        // items still has an area.
        EXPECT_TRUE(BuildComponents(R"(<sclist title="L" x="0" y="0" w="100" h=")" +
                                    std::to_string(std::max(20, 20 * count)) + "\" " + attributes + ">" +
                                    items + "</sclist>"));
        SCList& list = Widget<SCList>("L");
        for (const char* signal : {"SCList_LastActive", "SCList_CleanItem"}) {
            DeclarativeUI::SignalSlotEntry entry;
            EXPECT_TRUE(list.GetSignal(entry, signal));
            // The entry holds a pointer to the list's own signal. The cast needs exactly this
            // type, and any_cast throws on another one.
            boost::any_cast<boost::signals2::signal<void(const std::string&, int)>*>(entry.value)
                ->connect([this, signal](const std::string& name, int index) {
                    // A line reads like "SCList_LastActive L 2": signal, list name, index.
                    journal.push_back(std::string(signal) + " " + name + " " + std::to_string(index));
                });
        }
        return list;
    }
    void Click(SCList& list, int index, juce::ModifierKeys mods = {})
    {
        // The index counts from 0 while the titles count from 1, so index 0 is L_Item_1. A bad
        // index throws from at() instead of reading past the end.
        DeclarativeUI::SmartComponent* item = list.GetItems().at(static_cast<std::size_t>(index)).component;
        list.ComponentClicked(item, ClickWith(*item, mods));
    }
    juce::uint32 ColourOf(SCList& list, int index)
    {
        return list.GetItems()
            .at(static_cast<std::size_t>(index))
            .component->Background()
            .GetColour()
            .getARGB();
    }

    std::vector<std::string> journal;
};

TEST(SCListPageStep, IsATenthRoundedUpInSinglePrecision)
{
    // 25 gives 2.5 and rounds up to 3, and 5 gives 0.5 and rounds up to 1. The 20 and 10 cases
    // would come out one higher if the product were not rounded to float.
    const std::pair<int, int> cases[] = {{25, 3}, {20, 2}, {10, 1}, {5, 1}, {0, 0}};
    for (const auto& [count, step] : cases)
        EXPECT_EQ(SCList::PageStep(count), step) << count;
}

TEST_F(SCListTest, ItemsAreTheNumberedChildrenUpToTheFirstGap)
{
    // Number 3 is missing, so the search stops there and L_Item_4 stays a plain child outside the
    // items.
    EXPECT_TRUE(BuildComponents(R"(<sclist title="L" x="0" y="0" w="100" h="60">
        <smartcomponent title="L_Item_1" x="0" y="0" w="10" h="10"/>
        <smartcomponent title="L_Item_2" x="0" y="0" w="10" h="10"/>
        <smartcomponent title="L_Item_4" x="0" y="0" w="10" h="10"/></sclist>)"));
    EXPECT_EQ(Widget<SCList>("L").GetItems().size(), 2u);
}

TEST_F(SCListTest, KeysMoveTheSelectionWithoutWrapping)
{
    SCList& list = BuildList(25);
    // With 25 items a page is 3 steps: 10 goes to 13 or 7, while 1 and 23 are held at the ends 0
    // and 24.
    const struct {
        int from;
        int key;
        int to;
    } cases[] = {
        {0, juce::KeyPress::upKey, 0},         {1, juce::KeyPress::pageUpKey, 0},
        {24, juce::KeyPress::downKey, 24},     {23, juce::KeyPress::pageDownKey, 24},
        {10, juce::KeyPress::pageDownKey, 13}, {10, juce::KeyPress::pageUpKey, 7},
    };
    for (const auto& c : cases) {
        // Each case starts from a single selected item, and ElementsAre then proves that the move
        // replaced it instead of adding to it.
        list.ClearSelection();
        list.Select(c.from, false);
        EXPECT_TRUE(list.MoveByKey(c.key));
        EXPECT_EQ(list.GetCurrentIndex(), c.to) << c.from << " key " << c.key;
        EXPECT_THAT(list.GetSelection(), ElementsAre(c.to));
    }
    EXPECT_FALSE(list.MoveByKey(juce::KeyPress::leftKey));
    // Only one case presses Down and lands on 24. The Page Down case also reaches 24 but logs a
    // different text.
    EXPECT_THAT(Lines("Downkey pressed on SCList L, current idx = 24"), testing::SizeIs(1));
}

TEST_F(SCListTest, WithoutItemsDownSelectsMinusOneAndUpZero)
{
    SCList& list = BuildList(0);
    // With n = 0, Down computes min(-1 + 1, 0 - 1) = -1. Up then computes max(-1 - 1, 0) = 0,
    // which the clamp to -1..0 lets through.
    list.MoveByKey(juce::KeyPress::downKey);
    EXPECT_EQ(list.GetCurrentIndex(), -1);
    list.MoveByKey(juce::KeyPress::upKey);
    EXPECT_EQ(list.GetCurrentIndex(), 0);
}

TEST_F(SCListTest, ShiftClickSelectsTheRangeAndKeepsTheAnchorCurrent)
{
    SCList& list = BuildList(8);
    Click(list, 2);
    journal.clear();
    Click(list, 5, juce::ModifierKeys::shiftModifier);
    // The order matters here: the range without its anchor comes first, then anchor 2, whose
    // Select sends the single signal.
    EXPECT_THAT(list.GetSelection(), ElementsAre(3, 4, 5, 2));
    EXPECT_EQ(list.GetCurrentIndex(), 2);
    EXPECT_THAT(journal, ElementsAre("SCList_LastActive L 2"));
}

TEST_F(SCListTest, CtrlClickTogglesAndKeepsTheLastItemWhenEmptyIsNotAllowed)
{
    SCList& list = BuildList(4, R"(allow-empty-selection="false")");
    Click(list, 1);
    Click(list, 3, juce::ModifierKeys::ctrlModifier);
    EXPECT_THAT(list.GetSelection(), ElementsAre(1, 3));
    EXPECT_EQ(list.GetCurrentIndex(), 3);
    // Removing the current item 3 hands the current index to the last remaining entry, 1.
    Click(list, 3, juce::ModifierKeys::ctrlModifier);
    EXPECT_THAT(list.GetSelection(), ElementsAre(1));
    EXPECT_EQ(list.GetCurrentIndex(), 1);
    Click(list, 1, juce::ModifierKeys::ctrlModifier);
    EXPECT_THAT(list.GetSelection(), ElementsAre(1)) << "the only selected item stays";
}

TEST_F(SCListTest, CtrlClickInOrderModeKeepsTheCurrentItem)
{
    SCList& list = BuildList(4, R"(multi-select-order="true" active-color="FF00A0FF")");
    Click(list, 0);
    journal.clear();
    Click(list, 2, juce::ModifierKeys::ctrlModifier);
    EXPECT_THAT(list.GetSelection(), ElementsAre(0, 2));
    EXPECT_EQ(list.GetCurrentIndex(), 0);
    // The signal fires although the current item did not change, and it carries 0, not the added
    // index 2.
    EXPECT_THAT(journal, ElementsAre("SCList_LastActive L 0"));
    EXPECT_EQ(ColourOf(list, 2), kNormal) << "appended without colouring";
}

TEST_F(SCListTest, SelectedItemsTakeTheActiveColourAndGetTheFirstNormalColourBack)
{
    SCList& list = BuildList(3, R"(active-color="FF00A0FF")");
    // Gives item 2 a background of its own, to show that deselecting it brings back the shared
    // colour taken from item 0 instead.
    list.GetItems()[2].component->Background().SetColour(juce::Colour(0xFF404040));
    Click(list, 0);
    EXPECT_EQ(ColourOf(list, 0), kActive);
    Click(list, 2);
    EXPECT_EQ(ColourOf(list, 0), kNormal);
    EXPECT_EQ(ColourOf(list, 2), kActive);
    Click(list, 1);
    EXPECT_EQ(ColourOf(list, 2), kNormal) << "the colour captured at the first selection";
    // Index 7 matches none of the 3 items, so nothing is coloured and the clamped value 3 joins
    // the selection. Clearing must skip it and still restore item 1.
    list.Select(7, false);
    list.ClearSelection();
    EXPECT_EQ(ColourOf(list, 1), kNormal);
}

TEST_F(SCListTest, TheCleanChildReportsItsItem)
{
    SCList& list = BuildList(2);
    DeclarativeUI::SmartComponent& clean = Component("L_Item_1_Clean");
    // The clean child sits inside item 0, yet the click on it selects nothing.
    list.ComponentClicked(&clean, ClickWith(clean, {}));
    EXPECT_THAT(journal, ElementsAre("SCList_CleanItem L 0"));
    EXPECT_THAT(list.GetSelection(), IsEmpty());
}

TEST_F(SCListTest, TheUpdateSlotReplacesTheSelection)
{
    SCList& list = BuildList(3);
    Click(list, 0);
    DeclarativeUI::SignalSlotEntry entry;
    ASSERT_TRUE(list.GetSlot(entry, "SCList_UpdateLastActive"));
    // Slots are stored as a std::function by value, unlike the signals, which are stored as
    // pointers.
    boost::any_cast<std::function<void(int)>>(entry.value)(2);
    EXPECT_THAT(list.GetSelection(), ElementsAre(2));
}

TEST_F(SCListTest, HidingAnItemOfAFittingListMovesTheRestUpAndShrinksIt)
{
    SCList& list = BuildList(4, R"(fit-on-child-resize="true")");
    list.GetItems()[1].component->setVisible(false);
    EXPECT_EQ(list.GetVisibleCount(), 3);
    // Starts below item 0, whose bottom is 20. Hidden item 1 takes no space, so the next two go to
    // 20 and 40 and the height becomes 60.
    list.ReorganizeToFit(1);
    EXPECT_EQ(list.GetItems()[2].component->getY(), 20);
    EXPECT_EQ(list.GetItems()[3].component->getY(), 40);
    EXPECT_EQ(list.getHeight(), 60);
    // No explicit restacking call follows: the list hears of the resize as a listener. Item 0 now
    // ends at 30, the others follow at 30 and 50, and the height is 70.
    list.GetItems()[0].component->setSize(100, 30);
    EXPECT_EQ(list.GetItems()[2].component->getY(), 30) << "an item's resize restacks the ones below";
    EXPECT_EQ(list.getHeight(), 70);
}

TEST_F(SCListTest, AnInvalidStackingIndexIsLogged)
{
    SCList& list = BuildList(2, R"(fit-on-child-resize="true")");
    // Index 5 would need item 4 as its starting edge, which a list of 2 does not have. The height
    // stays at 2 x 20 = 40.
    list.ReorganizeToFit(5);
    EXPECT_THAT(Lines("SCList: ReorganizeToFit called with invalid index 5 (size = 2)"), testing::SizeIs(1));
    EXPECT_EQ(list.getHeight(), 40);
}

TEST_F(SCListTest, DeletingAnItemEmptiesTheList)
{
    SCList& list = BuildList(3);
    Click(list, 1);
    // Item 1 is the selected one, but deleting item 0 is enough to drop all entries and the
    // selection.
    Component("L").DeleteOwnedChild(list.GetItems()[0].component);
    EXPECT_THAT(list.GetItems(), IsEmpty());
    EXPECT_THAT(list.GetSelection(), IsEmpty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
