/*
 * Runs the filter sets of a real controller against three preset files, with a fake host and fake
 * views recording what reaches them. The fixture writes the presets, has the controller scan them,
 * attaches the views and refreshes once, so each test starts with filled views and no selection.
 * The tests then toggle, pick, remove or delete, and compare the filter, the result list, the
 * views, the chips and the reported events.
 */
#include "jucevelmaralib/src/PresetDatabase/testing/FakeFilterView.h"
#include "jucevelmaralib/src/PresetDatabase/testing/FakePresetBrowserHost.h"
#include "jucevelmaralib/src/PresetDatabase/testing/PresetBrowserControllerFixture.h"

namespace Velmara::JuceVelmaraLib {
namespace {

using Names = std::vector<std::string>;

// "Bass 1" (Bass, styles Dark and Ambient) and "Lead 1" (Lead, Warm) of "My Bank", "Pad 1" (Pad,
// no style) of "Another", each of subtype "Other"; a view on the type, bank and the two style groups' sets.
struct FilterSetsTest : PresetBrowserControllerTest {
    FilterSetsTest()
    {
        Preset("My Bank", "Bass 1", "Bass", {{"Timbre", {"Dark"}}, {"Genre", {"Ambient"}}});
        Preset("My Bank", "Lead 1", "Lead", {{"Timbre", {"Warm"}}});
        Preset("Another", "Pad 1", "Pad", {});
        // The scan comes after the files are written and before the refresh, which reads its
        // values from the database.
        EXPECT_TRUE(controller.ProcessPresetsFiles(SynthFolder(), "", false));
        controller.SetHost(&host);
        controller.GetFilterSet(FilterCategory::Type).AddView(&types);
        controller.GetFilterSet(FilterCategory::Bank).AddView(&banks);
        // Groups are in name order and views are matched by index, so Genre, group 0, needs its
        // view added before that of Timbre, group 1.
        controller.GetFilterSet(FilterCategory::Style).AddView(&genres);
        controller.GetFilterSet(FilterCategory::Style).AddView(&timbres);
        controller.RefreshFilterViews();
    }

    void Preset(const std::string& bank, const std::string& name, const std::string& type,
                std::map<std::string, std::vector<std::string>> styles)
    {
        PresetDataId id;
        id.type = type;
        // This makes the subtype name ambiguous, which is what the grouping by type has to cope
        // with.
        id.subtype = "Other";  // one subtype name under every type
        id.characteristics = std::move(styles);
        WritePreset(bank, name, id);
    }

    Names ListedNames()
    {
        Names names;
        for (const auto& entry : controller.GetModel().Results())
            names.push_back(entry.preset.name);
        // Sorted, so the tests check which presets are listed and not in what order.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Left unsorted, because the order of the chips is part of what the tests check.
    Names Chips()
    {
        Names values;
        for (const auto& entry : controller.GetActiveFilters().Entries())
            values.push_back(entry.value);
        return values;
    }

    FakePresetBrowserHost host;
    FakeFilterView types, banks, genres, timbres;
};

TEST_F(FilterSetsTest, TheViewsShowTheNamesThePresetsUseStylesByKind)
{
    EXPECT_EQ(types.values, (Names{"Bass", "Lead", "Pad"}));
    EXPECT_EQ(banks.values, (Names{"Another", "My Bank"}));
    EXPECT_EQ(genres.values, Names{"Ambient"});
    EXPECT_EQ(timbres.values, (Names{"Dark", "Warm"}));
    // These are the variations of the instrument, which come from the database and not from the
    // three presets.
    EXPECT_EQ(controller.GetFilterSet(FilterCategory::Instrument).Values(), (Names{"Mono", "Poly"}));
    using Groups = std::vector<std::pair<std::string, Names>>;
    // The single value "Other" matches three type rows and so lands in three groups.
    EXPECT_EQ(controller.GetFilterSet(FilterCategory::Subtype).Groups(),
              (Groups{{"Bass", {"Other"}}, {"Lead", {"Other"}}, {"Pad", {"Other"}}}));
}

TEST_F(FilterSetsTest, AToggleFiltersTheListReportsItsUseAndBecomesAChip)
{
    controller.GetFilterSet(FilterCategory::Type).Toggle("Lead", false, true);
    EXPECT_EQ(controller.CurrentFilter().types, Names{"Lead"});
    EXPECT_EQ(ListedNames(), Names{"Lead 1"});
    EXPECT_EQ(types.selected, Names{"Lead"});
    // An assertion that ends the test here, since the next lines index the first event.
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].category, "Filter");
    EXPECT_EQ(host.events[0].action, "Type");
    // The inner quotes come from the JSON form in which the reportUsage hook sends a value.
    EXPECT_EQ(host.events[0].value, "\"Lead\"");
    EXPECT_TRUE(host.events[0].flag);

    controller.GetFilterSet(FilterCategory::Style).Toggle("Dark", true, true);
    EXPECT_EQ(controller.CurrentFilter().styles, Names{"Dark"});
    // Filters of different categories narrow each other: "Bass 1" is dark but no Lead, "Lead 1" is
    // a Lead but warm.
    EXPECT_TRUE(ListedNames().empty());  // no Lead preset is dark
    EXPECT_EQ(timbres.selected, Names{"Dark"});
    EXPECT_EQ(Chips(), (Names{"Lead", "Dark"}));

    // Removing a chip deselects its value: the list and the other chip follow.
    controller.GetActiveFilters().RemoveAt(0, true);
    // Chip 0 was "Lead". With only "Dark" left, the list widens from nothing to "Bass 1".
    EXPECT_TRUE(controller.CurrentFilter().types.empty());
    EXPECT_EQ(ListedNames(), Names{"Bass 1"});
    EXPECT_EQ(Chips(), Names{"Dark"});
    // The two events are the selections of "Lead" and "Dark".
    EXPECT_EQ(host.events.size(), 2u);  // a deselection is no use to report
}

TEST_F(FilterSetsTest, ADeletedBankLeavesTheViewTheSelectionAndTheChips)
{
    controller.GetFilterSet(FilterCategory::Bank).Toggle("My Bank", true, true);
    ASSERT_EQ(Chips(), Names{"My Bank"});
    ASSERT_EQ(ListedNames(), (Names{"Bass 1", "Lead 1"}));

    EXPECT_TRUE(controller.DeleteBank("My Bank"));
    // The bank's name goes with its presets, and a selection of it would match nothing, so the
    // filter has to lose it too.
    EXPECT_EQ(banks.values, Names{"Another"});
    EXPECT_TRUE(banks.selected.empty());
    EXPECT_TRUE(controller.CurrentFilter().banks.empty());
    EXPECT_TRUE(Chips().empty());
    // "Pad 1" is listed because the bank filter is now empty; had "My Bank" stayed in it, the list
    // would be empty.
    EXPECT_EQ(ListedNames(), Names{"Pad 1"});
    // The one preset left has no style, so the style set has no groups and the view at index 1
    // gets an empty list.
    EXPECT_EQ(timbres.values, Names{});
}

TEST_F(FilterSetsTest, APickedSuggestionJoinsItsCategorysSelection)
{
    EXPECT_TRUE(controller.SelectFilterValue(FilterCategory::Bank, "Another"));
    // A plain toggle would deselect the bank here; SelectFilterValue checks first and still
    // reports success.
    EXPECT_TRUE(controller.SelectFilterValue(FilterCategory::Bank, "Another"));  // stays selected
    EXPECT_TRUE(controller.SelectFilterValue(FilterCategory::Type, "Pad"));
    // No filter set is made for StoreBank, so the pick is refused and the filter stays as it was.
    EXPECT_FALSE(controller.SelectFilterValue(FilterCategory::StoreBank, "Another"));
    EXPECT_EQ(controller.CurrentFilter().banks, Names{"Another"});
    EXPECT_EQ(ListedNames(), Names{"Pad 1"});
    EXPECT_EQ(Chips(), (Names{"Another", "Pad"}));  // in the order picked
}

TEST_F(FilterSetsTest, ASearchTextIsReportedWhenNotEmpty)
{
    controller.SetSearchText("");
    controller.SetSearchText("bass");
    EXPECT_EQ(controller.CurrentFilter().search, "bass");
    // Two calls give one event, as the empty text is stored without a report.
    ASSERT_EQ(host.events.size(), 1u);
    EXPECT_EQ(host.events[0].action, "Search");
    // Unlike a filter value, the search text carries no JSON quotes.
    EXPECT_EQ(host.events[0].value, "bass");
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
