/*
 * Builds one FilterSet for each browser category and keeps three things in step with it: the
 * category's name list in mFilter, the views attached to the set, and the active filter chips. A
 * toggle runs through the set's hooks, which copy the selection into mFilter, update the browser,
 * report the use and sync the chips. RefreshFilterViews goes the other way, reloading the values
 * from the database and then copying the remaining selections back. MakeFilterSets has to run
 * first, because the hooks and the refresh look the sets up by category.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

// The loops that make, reload and copy the sets run over this list. A category added here also
// needs a case in FilterValues, which otherwise throws std::out_of_range.
constexpr std::array kBrowserCategories{
    FilterCategory::Instrument, FilterCategory::Type,     FilterCategory::Subtype, FilterCategory::Style,
    FilterCategory::Bank,       FilterCategory::Designer, FilterCategory::Artist};

// The set's values in groups, by the group of each (name, group) row: groups in name order, their
// values in the set's order.
void Group(FilterSet& set, Database& database, const Sql& namesAndGroups)
{
    std::vector<std::vector<std::string>> rows;
    database.Execute(namesAndGroups, Database::CollectTable, &rows);
    std::multimap<std::string, std::string> groupOf;  // a subtype name may be under several types
    for (const auto& row : rows)
        if (row.size() == 2)
            groupOf.emplace(row[0], row[1]);
    // A value goes into each group that has a row for it, so subtype "Other" under Bass, Lead and
    // Pad is listed three times. A value without a row joins no group, and a group without values
    // gets no entry.
    std::map<std::string, std::vector<std::string>> groups;
    for (const std::string& value : set.Values())
        for (auto [group, end] = groupOf.equal_range(value); group != end; ++group)
            groups[group->second].push_back(value);
    // The groups are set before the values, because the updateViews hook reads Groups() when it
    // decides what a view shows.
    set.SetGroups({groups.begin(), groups.end()});
    set.SetValues(std::vector<std::string>(set.Values()));  // the views take their groups
}

}  // namespace

void PresetBrowserController::MakeFilterSets()
{
    for (FilterCategory category : kBrowserCategories) {
        FilterSet::Hooks hooks;
        // Category is captured by value, as the loop variable is gone when the hook runs. The
        // lookup with at() throws for a missing entry, so this must not fire before the set is in
        // mFilterSets.
        hooks.selectionChanged = [this, category] {
            FilterValues(category) = mFilterSets.at(category).ToVector();
            UpdateBrowser(true, true);
        };
        // The value is sent as JSON text, so Lead arrives with its double quotes; SetSearchText
        // sends its text plain.
        hooks.reportUsage = [this](const std::string& label, const std::string& value) {
            if (mHost != nullptr)
                mHost->ReportEvent("Filter", label, nlohmann::json(value).dump(), true);
        };
        hooks.toggled = [this] { mActiveFilters.Sync(); };
        if (category == FilterCategory::Bank)
            hooks.imagePath = [this](const std::string& bank) {
                // With the error_code overload, a missing or unreadable image gives an empty path
                // instead of an exception.
                const std::filesystem::path image = BankImagePath(bank);
                std::error_code error;
                return std::filesystem::is_regular_file(image, error) ? image.generic_string()
                                                                      : std::string();
            };
        // A grouped set's views show a group each; a view is refilled only when its values change.
        hooks.updateViews = [this, category](const std::set<std::string>& selected) {
            const auto found = mFilterSets.find(category);  // none while the set is made
            if (found == mFilterSets.end())
                return;
            const FilterSet& set = found->second;
            const bool grouped = category == FilterCategory::Style || category == FilterCategory::Subtype;
            // In a grouped set, view i shows group i, and groups are in name order, so the order
            // of the AddView calls matters: the Genre view goes before the Timbre view. A view
            // beyond the last group is given an empty list. In the other sets every view shows all
            // values.
            for (std::size_t i = 0; i < set.Views().size(); ++i) {
                IFilterView& view = *set.Views()[i];
                const std::vector<std::string> values = !grouped ? set.Values()
                                                        : i < set.Groups().size()
                                                            ? set.GetGroupValues(set.Groups()[i].first)
                                                            : std::vector<std::string>();
                if (view.GetValues() != values)
                    view.Fill(values, false, false);
                // The selection is passed on at each call, since a toggle changes it while the
                // values stay equal.
                view.ShowSelection(selected);
            }
        };
        // An entry that already exists is kept with its first hooks, as try_emplace does not
        // replace it.
        const auto [set, made] = mFilterSets.try_emplace(category,
                                                         FilterSet::Options{FilterCategoryName(category)},
                                                         &mModel.GetDatabase(), std::move(hooks));
        // This is a plain pointer to the map's entry, so the entry must stay in mFilterSets while
        // mBrowserFilterSets is in use.
        mBrowserFilterSets.sets[category] = &set->second;
    }
}

// Returns a reference into mFilter, so that callers can assign a whole selection through it.
std::vector<std::string>& PresetBrowserController::FilterValues(FilterCategory category)
{
    switch (category) {
        case FilterCategory::Instrument:
            return mFilter.instruments;
        case FilterCategory::Type:
            return mFilter.types;
        case FilterCategory::Subtype:
            return mFilter.subtypes;
        case FilterCategory::Style:
            return mFilter.styles;
        case FilterCategory::Bank:
            return mFilter.banks;
        case FilterCategory::Designer:
            return mFilter.designers;
        case FilterCategory::Artist:
            return mFilter.artists;
        // These two have no list in mFilter and end at the throw below. Without a default label, a
        // compiler can warn about an enumerator that has no case.
        case FilterCategory::StoreBank:
        case FilterCategory::StorePreset:
            break;
    }
    throw std::out_of_range("No filter set of that category");
}

void PresetBrowserController::RefreshFilterViews()
{
    Database& database = mModel.GetDatabase();
    // Instrument values are the variations of the current instrument, in variation order instead
    // of name order.
    GetFilterSet(FilterCategory::Instrument)
        .Reload(Sql("SELECT name FROM Variations WHERE instrument_id = ? ORDER BY variation_idx",
                    {std::int64_t{mInstrument}}),
                true);
    // The sort clause is appended to the finished query, which therefore has to name its table t.
    for (FilterCategory category : kBrowserCategories)
        if (category != FilterCategory::Instrument)
            GetFilterSet(category).Reload(BuildSuggestionQuery(category, "") + " ORDER BY t.name", true);
    // Grouping walks the values of the set, so it has to follow the reload above.
    Group(GetFilterSet(FilterCategory::Style), database,
          "SELECT c.name, ct.name FROM Characteristics c INNER JOIN Characteristics_Types ct ON ct.key_id = "
          "c.type_key");
    Group(GetFilterSet(FilterCategory::Subtype), database,
          "SELECT st.name, t.name FROM Subtypes_V2 st INNER JOIN Types_V2 t ON t.key_id = st.type_key");
    // The lists in mFilter are taken again from the sets, to match whatever selection is left
    // after the reload. The chips are synced after that.
    for (FilterCategory category : kBrowserCategories)
        FilterValues(category) = GetFilterSet(category).ToVector();
    mActiveFilters.Sync();
}

bool PresetBrowserController::SelectFilterValue(FilterCategory category, const std::string& value)
{
    const auto found = mFilterSets.find(category);
    if (found == mFilterSets.end())
        return false;
    // Toggle would deselect a value that is already selected, so a repeated pick is skipped and
    // still returns true. False means only that the category has no set.
    if (!found->second.IsSelected(value))
        found->second.Toggle(value, true, true);
    return true;
}

void PresetBrowserController::RebuildFavouritesMenu()
{
    constexpr const char* kFavorites = "My Favorites";
    auto group = std::find_if(mMenu.begin(), mMenu.end(), [](const MenuGroup& candidate) {
        return candidate.name == kFavorites && candidate.kind == kFavoritesMenuKind;
    });
    // The group is added once and found again on later calls; insert returns the iterator to the
    // new element.
    if (group == mMenu.end())
        group = mMenu.insert(mMenu.end(), MenuGroup{kFavorites, kFavoritesMenuKind, {}});
    // Assigning the entries drops those of the previous call, so a deleted tag does not linger.
    // Without a list view the liked sounds value is 0.
    group->entries = {
        {"Liked Sounds", kLikedSoundsKind, mListView != nullptr ? mListView->GetLikedSoundsValue() : 0}};
    for (const PresetBrowserModel::TagRow& tag : mModel.GetTags(true))
        group->entries.push_back({tag.name, kTagEntryKind, 0});
}

void PresetBrowserController::SetSearchText(const std::string& text)
{
    // Empty text clears the search but is not reported. The list is not updated here.
    mFilter.search = text;
    if (!text.empty() && mHost != nullptr)
        mHost->ReportEvent("Filter", "Search", text, true);
}

}  // namespace Velmara::JuceVelmaraLib
