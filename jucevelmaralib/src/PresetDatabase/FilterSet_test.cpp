/*
 * Exercises a filter category's selection rules, the loading of its values, its view updates and
 * the SQL condition it builds. The table-driven tests build a fresh set for each case, bring it to
 * a starting selection without notification, perform one step and compare the outcome. Hooks that
 * count calls show which reactions a step caused, and a fake view shows what reached the screen
 * side. The database pointer given to the constructor makes a set owned or detached, so the cases
 * differ in that argument rather than in the calls.
 */
#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"

#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/PresetDatabase/PresetDatabaseFile.h"
#include "jucevelmaralib/src/PresetDatabase/testing/FakeFilterView.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using Values = std::vector<std::string>;

// Counts the hook calls of one set. A test that loops makes a new journal on each pass, so the
// expected numbers are per case and not running totals.
struct Journal {
    int notifications = 0;
    int replaced = 0;
    int toggled = 0;
    std::vector<std::string> usage;

    // The lambdas keep this journal's address, so it must neither move nor be destroyed while a
    // set may still call them; the tests therefore declare it before the set.
    FilterSet::Hooks Hooks()
    {
        FilterSet::Hooks hooks;
        hooks.selectionChanged = [this] { ++notifications; };
        hooks.replaced = [this] { ++replaced; };
        hooks.toggled = [this] { ++toggled; };
        hooks.reportUsage = [this](const std::string& label, const std::string& value) {
            usage.push_back(label + ":" + value);
        };
        return hooks;
    }
};

TEST(FilterSetTest, ToggleJoinsReplacesOrRemovesAValue)
{
    struct Case {
        const char* what;
        bool keepOthers;
        Values before;
        const char* value;
        bool add;
        Values after;
        int replaced;
    };
    // The middle three rows differ in one input each: B without add replaces A, B with add joins
    // it, and A itself leaves because it was already selected. The last row shows that add does
    // not protect a selected value from leaving.
    const std::vector<Case> cases = {
        {"joins where others are kept", true, {"A"}, "B", false, {"A", "B"}, 0},
        {"replaces without add", false, {"A"}, "B", false, {"B"}, 1},
        {"joins with add", false, {"A"}, "B", true, {"A", "B"}, 0},
        {"a selected value leaves without add", false, {"A"}, "A", false, {}, 0},
        {"a selected value leaves with add", true, {"A", "B"}, "A", true, {"B"}, 0},
    };
    for (const Case& c : cases) {
        Journal journal;
        // Only makes the set an owned one; this test loads nothing from it.
        Database owner;
        FilterSet set({.label = "Bank", .keepOthers = c.keepOthers}, &owner, journal.Hooks());
        FakeFilterView view;
        set.AddView(&view);
        // The starting selection is silent, so the single notification expected below can only
        // come from the toggle. The expected toggled count of 1 also pins that setting a selection
        // does not synchronise the owner's list.
        set.SetSelection(c.before, false);
        set.Toggle(c.value, c.add, true);
        EXPECT_EQ(set.ToVector(), c.after) << c.what;
        EXPECT_EQ(view.selected, c.after) << c.what;
        EXPECT_EQ(journal.replaced, c.replaced) << c.what;
        EXPECT_EQ(journal.notifications, 1) << c.what;
        EXPECT_EQ(journal.toggled, 1) << c.what;
        // Usage is expected only when a value was selected. Growth alone does not show that:
        // replacing {A} by {B} leaves the size at 1, so the replaced count decides there. In the
        // two removal rows neither holds and nothing may be reported.
        EXPECT_EQ(journal.usage, c.after.size() > c.before.size() || c.replaced ? Values{"Bank:B"} : Values{})
            << c.what;
    }
}

TEST(FilterSetTest, ADetachedSetNeitherReportsNorSynchronises)
{
    Journal journal;
    FilterSet set({.label = "Type"}, nullptr, journal.Hooks());
    // Notification is off here, so the zero notifications follow from that argument, while the
    // empty usage list and the zero toggled count follow from the missing database.
    set.Toggle("Bass", false, false);
    EXPECT_EQ(set.ToVector(), Values{"Bass"});
    EXPECT_TRUE(journal.usage.empty());
    EXPECT_EQ(journal.toggled, 0);
    EXPECT_EQ(journal.notifications, 0);
}

TEST(FilterSetTest, ASelectionHoldingAllFiltersNothing)
{
    struct Case {
        const char* what;
        bool hasAll;
        Values before;
        Values given;
        Values after;
        int notifications;
    };
    // "All" wins over its neighbours: {B, All} selects nothing, although B was named. Where the
    // category does not offer it, the same text is an ordinary value and stays selected. Going
    // from empty to empty is no change and stays silent, but going from {A} to empty notifies
    // once.
    const std::vector<Case> cases = {
        {"values", true, {}, {"B", "A"}, {"A", "B"}, 1},
        {"All offered", true, {"A"}, {"B", "All"}, {}, 1},
        {"All as a value", false, {}, {"All"}, {"All"}, 1},
        {"both empty", true, {}, {}, {}, 0},
        {"cleared", true, {"A"}, {}, {}, 1},
    };
    for (const Case& c : cases) {
        Journal journal;
        FilterSet set({.label = "Test", .hasAll = c.hasAll}, nullptr, journal.Hooks());
        set.SetSelection(c.before, false);
        set.SetSelection(c.given, true);
        EXPECT_EQ(set.ToVector(), c.after) << c.what;
        EXPECT_EQ(journal.notifications, c.notifications) << c.what;
    }
}

TEST(FilterSetTest, ReloadReadsTheFirstColumnAfterAllAndKeepsOnlyValuesStillThere)
{
    Velmara::Testing::TempFolder folder;
    Database database = OpenPresetDatabase(folder.Path());
    // One row set covers three rules: the NULL row must be skipped, the second column must never
    // show up as a value, and B comes before A so that a sorted result proves the post-processing
    // ran.
    const Sql query("SELECT column1, 'other' FROM (VALUES (NULL), ('B'), ('A'))");
    FilterSet::Hooks sorted;
    // In byte order "A" comes before "All", so sorting a list that already held "All" would give
    // A, All, B. The expected All, A, B therefore requires the post-processing to leave "All" in
    // front.
    sorted.postProcess = [](Values& values) { std::sort(values.begin(), values.end()); };
    struct Case {
        const char* what;
        FilterSet::Options options;
        bool owned;
        bool keepSelection;
        Values values;
        Values selected;
    };
    // A detached set runs no query and ends with "All" alone, so even the selected A is no longer
    // among the values and is dropped. With keepSelection off, "Gone" stays selected although no
    // row supplies it.
    const std::vector<Case> cases = {
        {"owned", {.label = "Test", .hasAll = true}, true, true, {"All", "A", "B"}, {"A"}},
        {"All hidden", {.label = "Test", .hasAll = true, .allHidden = true}, true, true, {"A", "B"}, {"A"}},
        {"selection left", {}, true, false, {"A", "B"}, {"A", "Gone"}},
        {"detached", {.label = "Test", .hasAll = true}, false, true, {"All"}, {}},
    };
    for (const Case& c : cases) {
        FilterSet set(c.options, c.owned ? &database : nullptr, sorted);
        FakeFilterView view;
        set.AddView(&view);
        set.SetSelection({"A", "Gone"}, false);
        set.Reload(query, c.keepSelection);
        EXPECT_EQ(set.Values(), c.values) << c.what;
        EXPECT_EQ(set.ToVector(), c.selected) << c.what;
        // Each case expects at least one value, so front() is valid. A hidden "All" must be
        // unknown to the lookup as well, not merely absent from the list.
        EXPECT_EQ(set.Contains("All"), c.values.front() == "All") << c.what;
        EXPECT_EQ(view.selected, c.selected) << c.what;
    }
}

TEST(FilterSetTest, AViewIsFilledOnceWithTheValues)
{
    FilterSet set({.label = "Test", .hasAll = true}, nullptr);
    // The values are set before a view exists, so the one fill counted below comes from adding the
    // view; the second add of the same view must not fill it again.
    set.SetValues({"Bass", "Lead"});
    FakeFilterView view;
    set.AddView(&view);
    set.AddView(&view);
    set.AddView(nullptr);
    EXPECT_EQ(view.values, (Values{"All", "Bass", "Lead"}));
    EXPECT_EQ(view.fills, 1);
    EXPECT_EQ(set.Views().size(), 1u);
}

TEST(FilterSetTest, ClearingTheSelectionNotifiesOnlyWhenAskedAndSynchronisesAnOwnedSet)
{
    Velmara::Testing::TempFolder folder;
    Database database = OpenPresetDatabase(folder.Path());
    for (bool notify : {false, true}) {
        Journal journal;
        FilterSet set({.label = "Test"}, &database, journal.Hooks());
        set.SetValues({"Bass", "Lead"});
        set.Toggle("Bass", false, false);
        set.ClearSelection(notify);
        EXPECT_EQ(set.ToVector(), Values{});
        EXPECT_EQ(journal.notifications, notify ? 1 : 0) << notify;
        // The count is 2 with and without notification, because synchronising the owner's list
        // does not depend on notify.
        EXPECT_EQ(journal.toggled, 2) << notify;  // the toggle's and the clearing's
    }
}

TEST(FilterSetTest, ARemovedViewHearsNothingMore)
{
    FilterSet set({.label = "Test"}, nullptr);
    set.SetValues({"Bass", "Lead"});
    FakeFilterView kept, removed;
    set.AddView(&kept);
    set.AddView(&removed);
    set.RemoveView(&removed);
    // The second removal covers a view that is no longer held, which must be ignored and leave the
    // other view in place.
    set.RemoveView(&removed);
    set.Toggle("Bass", false, false);
    EXPECT_EQ(set.Views(), std::vector<IFilterView*>{&kept});
    EXPECT_EQ(kept.selected, Values{"Bass"});
    EXPECT_EQ(removed.selected, Values{});
}

TEST(FilterSetTest, GroupValuesOfAKnownGroupOnly)
{
    FilterSet offered({.label = "Test", .hasAll = true}, nullptr);
    FilterSet plain({}, nullptr);
    // "Mood" occurs twice with different values; the lookup must answer with the first group and
    // not merge in "Other".
    for (FilterSet* set : {&offered, &plain})
        set->SetGroups({{"Mood", {"Dark", "Warm"}}, {"Genre", {"Pop"}}, {"Mood", {"Other"}}});
    EXPECT_EQ(offered.GetGroupValues("Mood"), (Values{"All", "Dark", "Warm"}));
    EXPECT_EQ(plain.GetGroupValues("Genre"), Values{"Pop"});
    // Names are compared case-sensitively. An unknown group gives an empty list, without even the
    // "All" that this set offers for known groups.
    EXPECT_TRUE(offered.GetGroupValues("mood").empty());
}

TEST(FilterSetTest, TheConditionTakesAnySelectedValue)
{
    FilterSet set({}, nullptr);
    EXPECT_TRUE(set.BuildCondition({"p.name"}).text.empty());
    // Given as Lead, Bass but bound as Bass, Lead, since the selection is kept sorted. The text
    // holds only placeholders, so the order of the bound values must match the order of the
    // comparisons.
    set.SetSelection({"Lead", "Bass"}, false);
    const Sql condition = set.BuildCondition({"p.name"});
    EXPECT_EQ(condition.text, " (p.name = ? OR p.name = ?) ");
    EXPECT_EQ(condition.values, (std::vector<SqlValue>{std::string("Bass"), std::string("Lead")}));
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
