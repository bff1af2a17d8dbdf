/*
 * Checks the filter menu's numbering, its ticks and the way back from a result to a choice. Most
 * cases share one input of three banks and two types, so banks hold results 2 to 4 and types 5 and
 * 6. Helpers reduce a built menu to its results or ticked names, which lets a test compare whole
 * lists and so catch an extra tick as well as a missing one.
 */
#include "jucevelmaralib/src/PresetWidgets/SimpleToolbarMenu.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::SimpleToolbarMenu {
namespace SimpleToolbarMenuTests {

using Kind = Item::Kind;

// Both a bank and a type are selected whatever the mode, so a tick that ignored the mode would
// show up. Neither is the first of its list.
Input ThreeBanksTwoTypes(int filterMode = 0)
{
    return {.banks = {"Factory", "My Bank", "Live"},
            .types = {"Bass", "Lead"},
            .filterMode = filterMode,
            .selectedBank = "My Bank",
            .selectedType = "Lead"};
}

std::vector<int> Results(const Item& submenu)
{
    std::vector<int> results;
    for (const Item& child : submenu.children)
        results.push_back(child.result);
    return results;
}

// Goes through submenus too, so the result covers the whole menu in display order.
std::vector<std::string> TickedNames(const std::vector<Item>& items)
{
    std::vector<std::string> ticked;
    for (const Item& item : items) {
        if (item.ticked)
            ticked.push_back(item.text);
        for (const std::string& name : TickedNames(item.children))
            ticked.push_back(name);
    }
    return ticked;
}

TEST(SimpleToolbarMenu, BanksAndTypesNumberOnFromTheAllEntry)
{
    const std::vector<Item> items = Build(ThreeBanksTwoTypes());

    // ASSERT stops the test here on a wrong size, before the indexing below could run past the
    // end.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].text, "ALL");
    EXPECT_EQ(items[0].result, kAllResult);
    EXPECT_EQ(items[1].kind, Kind::separator);
    EXPECT_EQ(items[2].kind, Kind::submenu);
    EXPECT_EQ(items[2].text, "Banks");
    EXPECT_EQ(Results(items[2]), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(items[2].children[1].text, "My Bank");
    EXPECT_EQ(items[3].text, "Types");
    EXPECT_EQ(Results(items[3]), (std::vector<int>{5, 6}));
}

TEST(SimpleToolbarMenu, EachResultStandsForItsEntry)
{
    struct Case {
        int result;
        Choice choice;
    };
    const Input input = ThreeBanksTwoTypes();
    // The cases sit at the edges: 2 and 4 are the first and last bank, 5 and 6 the types, 7 is one
    // past the last type and 0 one below "ALL".
    for (const Case& c : {Case{1, {.kind = Choice::Kind::all}}, Case{2, {Choice::Kind::bank, "Factory"}},
                          Case{4, {Choice::Kind::bank, "Live"}}, Case{5, {Choice::Kind::type, "Bass"}},
                          Case{6, {Choice::Kind::type, "Lead"}}, Case{7, {}}, Case{0, {}},
                          Case{-1, {.kind = Choice::Kind::deleteCurrent}}}) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(ChoiceFor(input, c.result), c.choice);
    }
}

TEST(SimpleToolbarMenu, AChoiceSetsTheFilterModeOfItsKind)
{
    const Input input = ThreeBanksTwoTypes(1);
    // In the first three checks the starting mode differs from the expected one, so handing the
    // mode through would fail. The last two expect just that, for a dismissed menu and for a
    // delete.
    EXPECT_EQ(FilterModeAfter(ChoiceFor(input, 5), 1), 2);
    EXPECT_EQ(FilterModeAfter(ChoiceFor(input, 3), 0), 1);
    EXPECT_EQ(FilterModeAfter(ChoiceFor(input, 1), 2), 0);
    EXPECT_EQ(FilterModeAfter(ChoiceFor(input, 0), 2), 2);
    EXPECT_EQ(FilterModeAfter(ChoiceFor(input, -1), 1), 1);
}

TEST(SimpleToolbarMenu, TheTickFollowsTheModeAndTheSelectedName)
{
    struct Case {
        int filterMode;
        std::vector<std::string> ticked;
    };
    for (const Case& c : {Case{0, {"ALL"}}, Case{1, {"My Bank"}}, Case{2, {"Lead"}}}) {
        SCOPED_TRACE(c.filterMode);
        EXPECT_EQ(TickedNames(Build(ThreeBanksTwoTypes(c.filterMode))), c.ticked);
    }
}

// The list still has banks and the mode is 1, so "ALL" must not step in for the missing name.
TEST(SimpleToolbarMenu, ASelectedNameMissingFromTheListTicksNothing)
{
    Input input = ThreeBanksTwoTypes(1);
    input.selectedBank = "";
    EXPECT_TRUE(TickedNames(Build(input)).empty());
}

TEST(SimpleToolbarMenu, WithNoBanksAndNoTypesAllIsTickedWhateverTheMode)
{
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        // Mode 1 with a selected bank is the hard case: nothing is listed that could carry the
        // tick, so "ALL" has to. The submenus stay in place, only empty.
        const std::vector<Item> items = Build({.filterMode = mode, .selectedBank = "Gone"});
        EXPECT_EQ(TickedNames(items), std::vector<std::string>{"ALL"});
        EXPECT_TRUE(items[2].children.empty());
        EXPECT_TRUE(items[3].children.empty());
    }
}

TEST(SimpleToolbarMenu, InlineDeleteAddsDeleteCurrentThenASeparator)
{
    Input input = ThreeBanksTwoTypes();
    input.inlineDelete = true;
    const std::vector<Item> items = Build(input);

    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[4].text, "Delete current");
    EXPECT_LT(items[4].result, 0);
    EXPECT_EQ(items[5].kind, Kind::separator);
    // Feeds the built entry's own result back in, so the test holds for whichever negative number
    // is used.
    EXPECT_EQ(ChoiceFor(input, items[4].result).kind, Choice::Kind::deleteCurrent);
}

}  // namespace SimpleToolbarMenuTests
}  // namespace Velmara::JuceVelmaraLib::SimpleToolbarMenu
