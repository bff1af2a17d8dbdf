/*
 * Drives filter grids bound to a preset browser's filter categories, with clicks and keys standing
 * in for the user. A typical test builds its grids from XML, binds them to a FilterSet of the
 * fixture's controller, clicks an item and then looks at the places where the change must arrive:
 * the controller's current filter, the item's toggle state and the row of chips. The FilterSet is
 * the state they share, so a change made through one component is checked in the others. The
 * controller's sets stay in place when a grid is rebuilt, which is why tests that build more than
 * once clear and unbind in between.
 */
#include "jucevelmaralib/src/PresetWidgets/SmartFilledComponent.h"

#include "jucevelmaralib/src/PresetWidgets/ActiveFiltersComponent.h"
#include "jucevelmaralib/src/PresetWidgets/SmartFilledTypes.h"
#include "jucevelmaralib/src/PresetWidgets/testing/BoundGridTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"
#include "jucevelmaralib/src/widgets/accessibility/AccessibilityLayer.h"

#include <cmath>

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Names = Testing::GridNames;
using Testing::BoundGridTest;

// A pick travels from the grid's item into the Bank category, and from there into the current
// filter and the active filter list that the chips show. Removal runs the other way: the item
// loses its toggle state although only the chip was clicked.
TEST_F(BoundGridTest, PickingABankFiltersTheBrowserAndItsChipRemovesItAgain)
{
    BuildGrids(R"(<smartfilledcomponent title="Banks" x="0" y="0" w="300" h="30" item-h="30" elem-by-row="3"/>
                  <activefilterscomponent title="Chips" x="0" y="40" w="300" h="30" item-h="24" cross="1"/>)");
    auto& banks = Built<SmartFilledComponent>("Banks");
    auto& chips = Built<ActiveFiltersComponent>("Chips");
    banks.SetFilterSet(&controller.GetFilterSet(FilterCategory::Bank));
    chips.AttachTo(&controller.GetActiveFilters());
    // Binding alone fills the grid with the category's values, while the chips stay empty until a
    // value is selected.
    EXPECT_EQ(Shown(banks), (Names{"Another", "My Bank"}));
    EXPECT_EQ(Shown(chips), Names{});

    Click(ItemNamed(banks, "My Bank"));
    EXPECT_EQ(controller.CurrentFilter().banks, Names{"My Bank"});
    EXPECT_TRUE(ItemNamed(banks, "My Bank").GetToggleState());
    EXPECT_EQ(Chips(), Names{"My Bank"});
    EXPECT_EQ(Shown(chips), Names{"My Bank"});
    EXPECT_NE(chips.GetItem(0).GetDeleteButton(), nullptr);

    // The click lands on the chip itself, not on its delete button, and still takes the value out.
    Click(chips.GetItem(0));
    EXPECT_EQ(controller.CurrentFilter().banks, Names{});
    EXPECT_FALSE(ItemNamed(banks, "My Bank").GetToggleState());
    EXPECT_EQ(Chips(), Names{});
    EXPECT_EQ(Shown(chips), Names{});
}

// Types is declared and bound before Banks, yet the bank is clicked first. A chip row ordered by
// grid or by category would therefore show Pad before Another and fail.
TEST_F(BoundGridTest, ChipsFollowTheOrderOfTheActiveFilterList)
{
    BuildGrids(R"(<smartfilledcomponent title="Types" x="0" y="0" w="300" h="30" item-h="30"/>
                  <smartfilledcomponent title="Banks" x="0" y="40" w="300" h="30" item-h="30"/>
                  <activefilterscomponent title="Chips" x="0" y="80" w="300" h="30" item-h="24"
                                          last-element="1" last-element-name="Clear"/>)");
    auto& types = Built<SmartFilledComponent>("Types");
    auto& banks = Built<SmartFilledComponent>("Banks");
    auto& chips = Built<ActiveFiltersComponent>("Chips");
    types.SetFilterSet(&controller.GetFilterSet(FilterCategory::Type));
    banks.SetFilterSet(&controller.GetFilterSet(FilterCategory::Bank));
    chips.AttachTo(&controller.GetActiveFilters());
    EXPECT_FALSE(chips.GetItem(0).isVisible());  // the additional chip alone is hidden

    Click(ItemNamed(banks, "Another"));
    Click(ItemNamed(types, "Pad"));
    EXPECT_EQ(Shown(chips), (Names{"Another", "Pad", "Clear"}));  // in the order picked
    EXPECT_TRUE(chips.GetItem(2).isVisible());
    // The chip that remains keeps its place, and the additional chip stays behind it as long as
    // one filter is active.
    Click(ItemNamed(chips, "Pad"));
    EXPECT_EQ(controller.CurrentFilter().types, Names{});
    EXPECT_EQ(Shown(chips), (Names{"Another", "Clear"}));
}

TEST_F(BoundGridTest, ClearingAndRefilteringEmptiesTheCategoryAndItsChips)
{
    ActiveFiltersComponent& chips = BuildBanksAndChips();
    auto& banks = Built<SmartFilledComponent>("Banks");
    Click(ItemNamed(banks, "Another"));
    Click(ItemNamed(banks, "My Bank"));
    EXPECT_EQ(Shown(chips), (Names{"Another", "My Bank"}));
    // The slot is found by its name in a string, so renaming it in the component breaks this call
    // when the test runs, not when it compiles.
    DeclarativeUI::Testing::CallSlot<void()>(banks, "ClearSelectionAndRefilter");
    EXPECT_EQ(controller.CurrentFilter().banks, Names{});
    EXPECT_FALSE(ItemNamed(banks, "Another").GetToggleState());
    EXPECT_EQ(Shown(chips), Names{});
}

TEST_F(BoundGridTest, AnUnboundGridForgetsNothingAndAGoneGridLeavesTheSet)
{
    FilterSet& banks = controller.GetFilterSet(FilterCategory::Bank);
    // Views are counted relative to this number, so the test does not depend on how many the
    // category has at the start.
    const std::size_t before = banks.Views().size();
    {
        // The inner scope ends the grid's life while it is still bound, so leaving the views is up
        // to the destructor. A set that kept the pointer would call into a destroyed grid at the
        // Toggle below.
        SimpleFilledComponent::Attributes attributes;
        attributes.itemHeight = 20;
        SmartFilledComponent grid("Gone", attributes);
        grid.SetFilterSet(&banks);
        EXPECT_EQ(banks.Views().size(), before + 1);
        EXPECT_EQ(grid.GetValues(), (Names{"Another", "My Bank"}));
    }
    EXPECT_EQ(banks.Views().size(), before);
    banks.Toggle("Another", true, true);  // no view left to reach
    EXPECT_EQ(controller.CurrentFilter().banks, Names{"Another"});
}

TEST_F(BoundGridTest, ADefaultSelectionWithACommaSelectsThatOneValue)
{
    FilterSet& banks = controller.GetFilterSet(FilterCategory::Bank);
    SimpleFilledComponent::Attributes attributes;
    attributes.itemHeight = 20;
    // Split at the comma, this text would name the two banks the category really offers. Kept
    // whole it is a value the category does not list, and it is selected all the same, as one
    // entry.
    attributes.defaultSelected = "My Bank,Another";
    SmartFilledComponent grid("Defaulted", attributes);
    grid.SetFilterSet(&banks);
    // No builder made this grid, so the step after loading is called by hand. The set is bound
    // already, which lets the default selection go in at this call.
    grid.InitAfterAllGUILoaded(builder->GetShared());
    EXPECT_EQ(banks.ToVector(), Names{"My Bank,Another"});
    EXPECT_EQ(controller.CurrentFilter().banks, Names{"My Bank,Another"});
}

TEST_F(BoundGridTest, TypesCarryTheGridsOfTheirSubtypes)
{
    BuildGrids(R"(<smartfilledtypes title="Types" x="0" y="0" w="900" h="100" item-h="150" elem-by-row="3"
                                    display-title-out-of-element="1" title-bounds="10,10,120,30"/>)");
    auto& types = Built<SmartFilledTypes>("Types");
    // No type items exist yet, so no subtype grid can join the set here. The grids are made and
    // registered when the types arrive with the next call, which the three views counted below
    // confirm.
    types.SetSubtypeSet(&controller.GetFilterSet(FilterCategory::Subtype));
    types.SetFilterSet(&controller.GetFilterSet(FilterCategory::Type));
    ASSERT_NE(types.GetSubtypeGrid("Bass"), nullptr);
    EXPECT_EQ(Shown(*types.GetSubtypeGrid("Bass")), Names{"Deep"});
    EXPECT_EQ(Shown(*types.GetSubtypeGrid("Pad")), Names{"Soft"});
    EXPECT_EQ(Shown(*types.GetSubtypeGrid("Lead")), Names{"Hard"});
    // A subtype grid starts halfway down its type's cell: item-h is 150, and 150 / 2 = 75.
    EXPECT_EQ(types.GetSubtypeGrid("Bass")->getY(), types.GetItem(0).getY() + 75);
    ASSERT_NE(types.GetTitle(0), nullptr);
    EXPECT_EQ(types.GetTitle(0)->GetText(), "Bass");
    EXPECT_EQ(types.GetTitle(0)->getBounds(), juce::Rectangle<int>(10, 10, 120, 30));

    EXPECT_EQ(controller.GetFilterSet(FilterCategory::Subtype).Views().size(), 3u);  // one per group

    SmartFilledComponent& soft = *types.GetSubtypeGrid("Pad");
    // The three subtype grids share one Subtype set, so a click in one of them reaches the filter
    // and the chips just as a click in a plain grid does, and a second click takes the value out
    // again.
    Click(soft.GetItem(0));
    EXPECT_EQ(controller.CurrentFilter().subtypes, Names{"Soft"});
    EXPECT_TRUE(soft.GetItem(0).GetToggleState());
    EXPECT_EQ(Chips(), Names{"Soft"});
    EXPECT_EQ(Shown(*types.GetSubtypeGrid("Bass")), Names{"Deep"});  // each grid keeps its group
    Click(soft.GetItem(0));
    EXPECT_EQ(Chips(), Names{});
    types.SetFilterSet(nullptr);
}

TEST_F(BoundGridTest, ATypedValueJoinsTheEditableGridBehindAFreshPlus)
{
    BuildGrids(R"(<editablesmartfilledcomponent title="Tags" x="0" y="0" w="300" h="30" item-h="30"/>)");
    auto& tags = Built<EditableSmartFilledComponent>("Tags");
    // The grid is bound to no set here, so the test supplies the trailing " + " item itself.
    tags.SetNames({"Bass", " + "}, false, true);
    // The lambda has to return void, because gtest's ASSERT macros leave it with a plain return. A
    // failed one ends this call but not the test. The plus is looked up anew each time, since a
    // new name puts a fresh one at the end.
    const auto type = [&](const std::string& text) {
        EditableButton& plus = tags.GetItem(tags.GetItemCount() - 1);
        ASSERT_EQ(plus.GetText(), " + ");
        Click(plus);
        ASSERT_TRUE(plus.IsEditing());
        TextBox& editor = *plus.GetEditor();
        editor.GetEditor().setText(juce::String::fromUTF8(text.c_str()));
        // JUCE tells a text editor's listeners of new text through a posted message. Calling the
        // two callbacks directly completes the edit before the lambda returns.
        editor.textEditorTextChanged(editor.GetEditor());
        editor.textEditorReturnKeyPressed(editor.GetEditor());
    };
    type("Pad");
    EXPECT_EQ(Shown(tags), (Names{"Bass", "Pad", " + "}));
    EXPECT_TRUE(ItemNamed(tags, "Pad").GetToggleState());
    // A name the grid already has is not added a second time: the item that is there becomes
    // selected, and the count stays at three.
    type("Bass");
    EXPECT_EQ(Shown(tags), (Names{"Bass", "Pad", " + "}));
    EXPECT_TRUE(ItemNamed(tags, "Bass").GetToggleState());
    type("");
    EXPECT_EQ(Shown(tags), (Names{"Bass", "Pad", " + "}));
}

TEST_F(BoundGridTest, APreviewGridAsksTheCategoryForAPreviewAndNeverToggles)
{
    BuildGrids(R"(<smartfilledcomponent title="Banks" x="0" y="0" w="300" h="30" item-h="30" elem-by-row="2"
                                        preview-panel="1"/>)");
    auto& grid = Built<SmartFilledComponent>("Banks");
    FilterSet& banks = controller.GetFilterSet(FilterCategory::Bank);
    std::vector<FilterSet::PreviewRequest> previews;
    int clicks = 0;
    // The first handler hears of ordinary clicks and the second of preview requests. Recording
    // both shows that a preview click reaches the second alone.
    banks.SetClickHandlers(
        {[&clicks](bool) { ++clicks; },
         [&previews](const FilterSet::PreviewRequest& request) { previews.push_back(request); }});
    grid.SetFilterSet(&banks);
    Click(ItemNamed(grid, "My Bank"));
    Click(ItemNamed(grid, "Another"));
    ASSERT_EQ(previews.size(), 2u);
    // Requests arrive in the order of the clicks, not of the grid, so the first is for My Bank at
    // zero-based index 1. With two items a row that is column 1 % 2 = 1, the last and not the
    // first; Another at index 0 is in the first.
    EXPECT_EQ(previews[0].value, "My Bank");
    EXPECT_EQ(previews[0].itemName, "Banks filters button 1");
    EXPECT_FALSE(previews[0].firstColumn);
    EXPECT_TRUE(previews[0].lastColumn) << "the second of two a row";
    EXPECT_TRUE(previews[1].firstColumn);
    EXPECT_EQ(previews[1].horizontalOffset, 10);
    EXPECT_EQ(previews[1].width, ItemNamed(grid, "Another").getWidth());
    EXPECT_EQ(banks.ToVector(), Names{}) << "a preview selects nothing";
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(ItemNamed(grid, "My Bank").GetToggleState()) << "a momentary item";
}

TEST_F(BoundGridTest, AClickTellsTheCategoryWhetherItClosesAndTogglesTheValue)
{
    // The first case leaves close-on-click out and expects true, so closing is the default.
    const struct {
        const char* attribute;
        bool closes;
    } cases[] = {{"", true}, {R"(close-on-click="0")", false}};
    FilterSet& banks = controller.GetFilterSet(FilterCategory::Bank);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        std::vector<bool> told;
        banks.SetClickHandlers({[&told](bool close) { told.push_back(close); }, {}});
        BuildGrids(R"(<smartfilledcomponent title="Banks" x="0" y="0" w="300" h="30" item-h="30" )" +
                   std::string(c.attribute) + "/>");
        auto& grid = Built<SmartFilledComponent>("Banks");
        grid.SetFilterSet(&banks);
        Click(ItemNamed(grid, "Another"));
        EXPECT_EQ(told, std::vector<bool>{c.closes});
        EXPECT_EQ(banks.ToVector(), Names{"Another"});
        // The category outlives the pass. With Another still selected, the next pass's click would
        // take it out instead of selecting it, and ToVector would be empty. The old grid then
        // leaves the set before its replacement is built.
        banks.ClearSelection(false);
        grid.SetFilterSet(nullptr);
    }
}

TEST_F(BoundGridTest, ThePositionTheCategoryMarksIsDrawnInTheHoverColour)
{
    // Colours are ARGB. Without item-hover-color the mark is white with alpha 0x66, which is 102
    // of 255 or 40 percent.
    const struct {
        const char* attribute;
        juce::uint32 marked;
    } cases[] = {{R"(item-hover-color="FF123456")", 0xFF123456u}, {"", 0x66FFFFFFu}};
    FilterSet& banks = controller.GetFilterSet(FilterCategory::Bank);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attribute);
        BuildGrids(R"(<smartfilledcomponent title="Banks" x="0" y="0" w="300" h="30" item-h="30"
                                            item-bg-color="FF000000" )" +
                   std::string(c.attribute) + "/>");
        auto& grid = Built<SmartFilledComponent>("Banks");
        grid.SetFilterSet(&banks);
        // The mark is an index set on the category, independent of clicks and selection, and the
        // grid redraws at once. Index 1 is My Bank; -1 marks nothing, which gives the item its own
        // background back.
        banks.SetMarkedIndex(1);
        EXPECT_EQ(grid.GetItem(1).Background().GetColour().getARGB(), c.marked);
        EXPECT_EQ(grid.GetItem(0).Background().GetColour().getARGB(), 0xFF000000u);
        banks.SetMarkedIndex(-1);
        EXPECT_EQ(grid.GetItem(1).Background().GetColour().getARGB(), 0xFF000000u);
        grid.SetFilterSet(nullptr);
    }
}

TEST_F(BoundGridTest, ADefaultSelectionWaitsForACategoryBoundAfterTheGuiLoaded)
{
    BuildGrids(R"(<smartfilledcomponent title="Banks" x="0" y="0" w="300" h="30" item-h="30"
                                        default-selected="Another"/>)");
    auto& grid = Built<SmartFilledComponent>("Banks");
    FilterSet& banks = controller.GetFilterSet(FilterCategory::Bank);
    EXPECT_EQ(banks.ToVector(), Names{});
    // The GUI finished loading while the grid had no category, so the default was held back. This
    // first binding applies it, and it reaches the current filter too.
    grid.SetFilterSet(&banks);
    EXPECT_EQ(banks.ToVector(), Names{"Another"});
    EXPECT_EQ(controller.CurrentFilter().banks, Names{"Another"});

    // Binding again after the selection was cleared must not bring the default back, or a cleared
    // filter would return whenever a grid is rebound.
    banks.ClearSelection(true);
    grid.SetFilterSet(nullptr);
    grid.SetFilterSet(&banks);
    EXPECT_EQ(banks.ToVector(), Names{}) << "applied once";
}

TEST_F(BoundGridTest, TitleButtonsSelectTheirItemsValue)
{
    const std::string grid =
        R"(<smartfilledcomponent title="Banks" x="0" y="0" w="400" h="30" item-h="30" elem-by-row="2"
                                 display-title-out-of-element="1" title-bounds="5,5,60,20" )";
    BuildGrids(grid + "/>");
    EXPECT_EQ(dynamic_cast<ButtonBase*>(Built<SmartFilledComponent>("Banks").GetTitle(0)), nullptr)
        << "a plain title by default";

    BuildGrids(grid + R"(is-title-button="1"/>)");
    auto& banks = Built<SmartFilledComponent>("Banks");
    banks.SetFilterSet(&controller.GetFilterSet(FilterCategory::Bank));
    auto* title = dynamic_cast<ButtonBase*>(banks.GetTitle(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetName(), "Banks title Another");
    // The width of 60 in title-bounds gives way to the text's own width, rounded up to whole
    // pixels, plus 20.
    const int textWidth = static_cast<int>(std::ceil(title->Text().GetFont().getStringWidthFloat("Another")));
    EXPECT_EQ(title->getWidth(), textWidth + 20) << "as wide as its text";
    // A click on the title toggles the value of the item it belongs to, so title and item have to
    // change state together, both on and off.
    Click(*title);
    EXPECT_EQ(controller.CurrentFilter().banks, Names{"Another"});
    EXPECT_TRUE(title->GetToggleState());
    EXPECT_TRUE(banks.GetItem(0).GetToggleState());
    Click(*title);
    EXPECT_EQ(controller.CurrentFilter().banks, Names{});
    EXPECT_FALSE(title->GetToggleState());
    banks.SetFilterSet(nullptr);
}

TEST_F(BoundGridTest, WithoutArrowNavigationTheItemsAreTabStopsRightAfterTheGrid)
{
    DeclarativeUI::SmartComponent before("Before");
    DeclarativeUI::SmartComponent after("After");
    AccessibilityLayer layer("Layer", false, 0, "", {}, {});
    SimpleFilledComponent::Attributes attributes;
    attributes.itemHeight = 20;
    SmartFilledComponent grid("Grid", attributes);
    grid.SetArrowNavigation(false);
    // Each member is added at the index equal to the current size, so the layer holds before, grid
    // and after while the grid still has no items. The cast gives the three pointers one type,
    // which the braced list needs for deduction.
    for (DeclarativeUI::SmartComponent* member :
         {&before, static_cast<DeclarativeUI::SmartComponent*>(&grid), &after})
        ASSERT_TRUE(layer.AddComponent(member, static_cast<int>(layer.GetComponents().size())));
    grid.SetNames({"a", "b"}, false, true);
    const std::vector<DeclarativeUI::SmartComponent*> order = layer.GetComponents();
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order[1], &grid);
    EXPECT_EQ(order[2], &grid.GetItem(0));
    EXPECT_EQ(order[3], &grid.GetItem(1));
    EXPECT_EQ(order[4], &after);
    // Filling the grid again with the same names has to leave 3 + 2 = 5 members. Items that joined
    // on every fill would make 7.
    grid.SetNames({"a", "b"}, false, true);
    EXPECT_EQ(layer.GetComponents().size(), 5u) << "an item joins once";
}

TEST_F(BoundGridTest, TheArrowsPastTheEndChipsAndTabLeaveForTheSearchField)
{
    ActiveFiltersComponent& chips = BuildBanksAndChips();
    // Two chips are needed: with a single one, Right on the first would also be Right on the last,
    // and the final check could not tell them apart.
    for (const char* bank : {"Another", "My Bank"})
        Click(ItemNamed(Built<SmartFilledComponent>("Banks"), bank));
    ASSERT_EQ(Shown(chips), (Names{"Another", "My Bank"}));
    const juce::KeyPress right(juce::KeyPress::rightKey), left(juce::KeyPress::leftKey);

    std::vector<std::string> exits;
    controller.GetActiveFilters().SetSearchFieldExit(
        [&exits](bool startEditing) { exits.push_back(startEditing ? "edit" : "focus"); });
    // Home and End put the focus on the first and the last chip, so the arrow after each one
    // points out of the row. Both arrows ask the search field to start editing, while Tab only
    // moves the focus there.
    chips.keyPressed(juce::KeyPress(juce::KeyPress::homeKey));
    EXPECT_TRUE(chips.keyPressed(left));
    chips.keyPressed(juce::KeyPress(juce::KeyPress::endKey));
    EXPECT_TRUE(chips.keyPressed(right));
    EXPECT_TRUE(chips.keyPressed(juce::KeyPress(juce::KeyPress::tabKey)));
    EXPECT_EQ(exits, (std::vector<std::string>{"edit", "edit", "focus"}));
    chips.keyPressed(juce::KeyPress(juce::KeyPress::homeKey));
    chips.keyPressed(right);
    EXPECT_EQ(exits.size(), 3u) << "Right on the first of two chips stays among the chips";
    // The handler refers to the local vector, so it is taken off before that vector goes out of
    // scope.
    controller.GetActiveFilters().SetSearchFieldExit({});
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
