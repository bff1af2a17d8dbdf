/*
 * Tests the sort, tab and title rules as plain calls, without building a panel. The sort and tab
 * tests run tables of cases, and each failure prints the case's text or its inputs, so a broken
 * row can be found without a debugger. Expected states are compared as whole SortState values.
 */
#include "jucevelmaralib/src/PresetWidgets/PresetBrowserRules.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::PresetBrowserRules {
namespace {

// One call's input and expected state. ChooseExtraColumn reads just the kind, so column and
// ascending are filler in its table.
struct SortCase {
    const char* what;
    SortState before;
    int column, kind;
    bool ascending;
    SortState after;
};

TEST(PresetBrowserRulesTest, ASortRemembersTheNameAndFeaturedOrdersItLeaves)
{
    // Fields a case leaves out take SortState's defaults: name order, ascending, nothing
    // remembered. They are still compared, so a case also fails when a field it doesn't name
    // changes.
    const SortCase cases[] = {
        {"name to bank remembers the name order",
         {.mode = 1, .descending = true},
         2,
         1,
         true,
         {.mode = 5, .descending = false, .rememberedMode = 1, .rememberedDescending = true}},
        {"featured to type remembers the featured order",
         {.mode = 6},
         1,
         0,
         false,
         {.mode = 2, .descending = true, .rememberedMode = 6}},
        {"featured to name keeps the remembered order",
         {.mode = 6, .rememberedMode = 3},
         0,
         0,
         true,
         {.mode = 1, .rememberedMode = 3}},
        {"designer to name remembers the designer order",
         {.mode = 3, .descending = true},
         0,
         0,
         true,
         {.mode = 1, .rememberedMode = 3, .rememberedDescending = true}},
        {"type to instrument remembers nothing",
         {.mode = 2, .rememberedMode = 1},
         2,
         2,
         false,
         {.mode = 4, .descending = true, .rememberedMode = 1}},
        {"an unknown kind sorts by nothing", {.mode = 2}, 2, 7, true, {.mode = 0}},
    };
    for (const SortCase& c : cases)
        EXPECT_EQ(RequestSort(c.before, c.column, c.kind, c.ascending), c.after) << c.what;
}

TEST(PresetBrowserRulesTest, ANewSecondColumnKindMovesOnlyASortByTheSecondColumn)
{
    // The three cases follow the branches: the active sort moves, else the remembered one moves,
    // else the state comes back unchanged.
    const SortCase cases[] = {
        {"sorting by designer turns to bank", {.mode = 3}, 2, 1, true, {.mode = 5}},
        {"a remembered instrument sort turns to designer",
         {.mode = 1, .rememberedMode = 4},
         2,
         0,
         true,
         {.mode = 1, .rememberedMode = 3}},
        {"a type sort stays", {.mode = 2, .rememberedMode = 1}, 2, 2, true, {.mode = 2, .rememberedMode = 1}},
    };
    for (const SortCase& c : cases)
        EXPECT_EQ(ChooseExtraColumn(c.before, c.kind), c.after) << c.what;
}

TEST(PresetBrowserRulesTest, TheFeaturedOrderStartsFromTheNameOrderUpwards)
{
    // Leaving the bank order stores 5 and its descending flag, then starts the name order
    // ascending.
    EXPECT_EQ(StartFeaturedOrder({.mode = 5, .descending = true}),
              (SortState{.mode = 1, .rememberedMode = 5, .rememberedDescending = true}));
    // Already in name order, so the descending flag and the remembered 4 both survive.
    EXPECT_EQ(StartFeaturedOrder({.mode = 1, .descending = true, .rememberedMode = 4}),
              (SortState{.mode = 1, .descending = true, .rememberedMode = 4}));
}

TEST(PresetBrowserRulesTest, TheSoundBanksTabHidesTheControlsOnlyAfterTheHomeTabsShift)
{
    // Tab 1 gives none without a home button but all with one, because the home button shifts the
    // index down by one.
    struct Case {
        int tab;
        bool home, banks;
        TabControls shown;
    } const cases[] = {
        {1, false, true, TabControls::none},         {1, false, false, TabControls::all},
        {1, true, true, TabControls::all},           {2, true, true, TabControls::none},
        {0, true, true, TabControls::searchBarOnly}, {0, false, true, TabControls::all},
        {3, true, true, TabControls::all},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlsOfTab(c.tab, c.home, c.banks), c.shown)
            << "tab " << c.tab << " home " << c.home << " banks " << c.banks;
}

TEST(PresetBrowserRulesTest, OnlyTheLikedTagReadsAsPresets)
{
    EXPECT_EQ(CurrentTagTitle("Liked"), "Liked Presets");
    EXPECT_EQ(CurrentTagTitle("Red"), "Red");
    // The comparison is case-sensitive, so the lower-case tag gets no suffix.
    EXPECT_EQ(CurrentTagTitle("liked"), "liked");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::PresetBrowserRules
