/*
 * Exercises the chip list with real filter sets and fake views. The fixture links the two
 * directions: the list reads selections through the views, and each set's toggle hook synchronises
 * the list, so removing a chip re-enters it. Tests prepare a category's values and selection,
 * synchronise or remove, then compare the entries, the sets' selections and the display.
 */
#include "jucevelmaralib/src/PresetDatabase/ActiveFilterList.h"

#include "jucevelmaralib/src/PresetDatabase/testing/FakeFilterView.h"

#include <gtest/gtest.h>

#include <memory>

namespace Velmara::JuceVelmaraLib {
namespace {

using Values = std::vector<std::string>;

// Owned filter sets of every preset category, each shown in one view that selects what its set
// selects; a toggle synchronises the list.
struct ActiveFilterListTest : ::testing::Test {
    ActiveFilterListTest()
    {
        for (FilterCategory category : {FilterCategory::Instrument, FilterCategory::Type,
                                        FilterCategory::Subtype, FilterCategory::Style, FilterCategory::Bank,
                                        FilterCategory::Designer, FilterCategory::Artist}) {
            FilterSet::Hooks hooks;
            // Captures the fixture and is called only after construction, when the list, declared
            // last, exists.
            hooks.toggled = [this] { list.Sync(); };
            auto& set = owned.emplace_back(std::make_unique<FilterSet>(
                FilterSet::Options{.label = FilterCategoryName(category),
                                   .enabled = category != FilterCategory::Instrument},
                &owner, hooks));
            // References to std::map elements stay valid as more are inserted, so the pointer
            // given to the set below holds while the loop adds the other views.
            auto& view = views[category];
            // Subtypes and styles are synchronised by group, one view for each; without a group
            // their single view would never be read.
            set->SetGroups({{"Group", {}}});
            set->AddView(&view);
            sets.sets[category] = set.get();
        }
        // Reads the field at each call, so a test can change the policy after setup.
        sets.keepsUnselectedEntries = [this] { return keepUnselected; };
        list.SetDisplay(&display);
    }

    // Shows the values in the category's view and selects some of them in its set.
    void Select(FilterCategory category, Values values, const Values& selected)
    {
        // Copied to the view first, because the next line moves the values into the set.
        views[category].values = values;
        sets.sets[category]->SetValues(std::move(values));
        sets.sets[category]->SetSelection(selected, false);
    }

    Values Listed() const
    {
        Values listed;
        for (const auto& entry : list.Entries())
            listed.push_back(FilterCategoryName(entry.category) + ":" + entry.value);
        return listed;
    }

    // Members are destroyed in reverse order, so this outlives the filter sets that were given its
    // address.
    Database owner;
    std::vector<std::unique_ptr<FilterSet>> owned;
    std::map<FilterCategory, FakeFilterView> views;
    FakeFilterView display;
    bool keepUnselected = false;
    BrowserFilterSets sets;
    ActiveFilterList list{&sets};
};

TEST_F(ActiveFilterListTest, SyncListsTheSelectedValuesInCategoryOrder)
{
    // Categories are filled in an order unlike the expected one, showing that the order comes from
    // the synchronisation and not from when a value was selected.
    Select(FilterCategory::Artist, {"Ann", "Bob"}, {"Ann"});
    Select(FilterCategory::Bank, {"My Bank"}, {"My Bank"});
    // Selected as Lead, Bass but expected as Bass, Lead, the order in which the view holds them.
    Select(FilterCategory::Type, {"Bass", "Lead"}, {"Lead", "Bass"});
    Select(FilterCategory::Instrument, {"Mono"}, {"Mono"});  // a disabled category
    list.Sync();
    EXPECT_EQ(Listed(), (Values{"Type:Bass", "Type:Lead", "Bank:My Bank", "Artist:Ann"}));
    EXPECT_EQ(display.values, (Values{"Bass", "Lead", "My Bank", "Ann"}));
}

TEST_F(ActiveFilterListTest, RemovingAChipDeselectsItsValueAndTheLastLeavesAnEmptyList)
{
    Select(FilterCategory::Bank, {"A", "B"}, {"A", "B"});
    list.Sync();
    // The toggle's own synchronisation erases the entry: "Bank:B", now at its index, stays.
    list.RemoveAt(0, true);
    EXPECT_EQ(sets.sets[FilterCategory::Bank]->ToVector(), Values{"B"});
    EXPECT_EQ(Listed(), Values{"Bank:B"});
    // Bank:B has moved to index 0 by now, so the same index removes the other chip.
    list.RemoveAt(0, true);
    EXPECT_TRUE(list.Entries().empty());
    EXPECT_TRUE(sets.sets[FilterCategory::Bank]->ToVector().empty());
    // The list is empty, so index 3 is out of range and the call returns before looking at an
    // entry.
    list.RemoveAt(3, true);  // ignored
    EXPECT_TRUE(display.values.empty());
}

TEST_F(ActiveFilterListTest, AHiddenSelectedValueIsDeselectedAndAValueGoneLeaves)
{
    Select(FilterCategory::Type, {"Bass", "Lead", "Pad"}, {"Bass", "Lead", "Pad"});
    list.Sync();
    ASSERT_EQ(Listed(), (Values{"Type:Bass", "Type:Lead", "Type:Pad"}));
    // Pad stays selected while hidden. The next pass only deselects it, and the toggle's nested
    // synchronisation does nothing, so a second pass is needed before its entry disappears.
    views[FilterCategory::Type].hidden = {"Pad"};
    list.Sync();
    EXPECT_EQ(sets.sets[FilterCategory::Type]->ToVector(), (Values{"Bass", "Lead"}));
    list.Sync();
    EXPECT_EQ(Listed(), (Values{"Type:Bass", "Type:Lead"}));
    // Only the view loses Lead; the entry leaves because its value is no longer there, without its
    // removal being called.
    views[FilterCategory::Type].values = {"Bass"};
    list.Sync();
    EXPECT_EQ(Listed(), Values{"Type:Bass"});
}

TEST_F(ActiveFilterListTest, AnEntryOutsideTheCategoriesIsRefused)
{
    // EXPECT_THROW checks just the exception type, so the inner handler compares the message and
    // rethrows for the outer check.
    EXPECT_THROW(
        {
            try {
                list.MakeEntry(static_cast<FilterCategory>(9), "x");
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "Filter callback not found");
                throw;
            }
        },
        std::runtime_error);
    // Without filter sets an entry can still be made, because its removal looks for the set only
    // when called; it finds none and returns.
    ActiveFilterList detached(nullptr);
    detached.Sync();
    auto entry = detached.MakeEntry(FilterCategory::Bank, "A");
    entry.remove("A");  // nothing to deselect
    EXPECT_TRUE(detached.Entries().empty());
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
