/*
 * Keeps one flat list of removable chips in step with the selections of several filter sets. A
 * synchronisation visits the categories in a fixed order and reconciles each view with the entries
 * of its category, then passes the resulting values to the display. Deselecting runs the other
 * way, from an entry's callback to the toggle of its filter set, which may ask for a
 * synchronisation again. A flag turns such a nested request into a no-op while one is running.
 */
#include "jucevelmaralib/src/PresetDatabase/ActiveFilterList.h"

#include <algorithm>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {
namespace {

bool Holds(const std::vector<std::string>& values, const std::string& value)
{
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

// Null covers both a list without filter sets and a category that has none registered, so callers
// need a single test.
FilterSet* ActiveFilterList::SetOf(FilterCategory category) const
{
    if (mSets == nullptr)
        return nullptr;
    const auto found = mSets->sets.find(category);
    return found == mSets->sets.end() ? nullptr : found->second;
}

ActiveFilterList::Entry ActiveFilterList::MakeEntry(FilterCategory category, const std::string& value) const
{
    Entry entry{category, value, {}};
    switch (category) {
        case FilterCategory::StoreBank:
        case FilterCategory::StorePreset:
            entry.remove = [this, category](const std::string& removed) {
                if (mSets == nullptr)
                    return;
                // The function is chosen when the chip is removed, not when the entry is made, so
                // one assigned in between is used; an empty one makes the removal do nothing.
                const auto& remove = category == FilterCategory::StoreBank ? mSets->removeStoreFilter
                                                                           : mSets->removeStorePack;
                if (remove)
                    remove(removed);
            };
            return entry;
        case FilterCategory::Instrument:
        case FilterCategory::Type:
        case FilterCategory::Subtype:
        case FilterCategory::Style:
        case FilterCategory::Bank:
        case FilterCategory::Designer:
        case FilterCategory::Artist:
            entry.remove = [this, category](const std::string& removed) {
                if (FilterSet* set = SetOf(category))
                    set->Toggle(removed, true, true);  // selected: the toggle deselects it
            };
            return entry;
    }
    // Reached only by a value that matches no case label, such as a number cast to the enum.
    throw std::runtime_error("Filter callback not found");
}

void ActiveFilterList::RemoveAt(std::size_t index, bool invoke)
{
    if (index >= mEntries.size())
        return;
    // Copied because the removal may synchronise the list and shift or erase entries. The copies
    // then show whether the index still holds the same chip; without that comparison, its
    // neighbour could be erased.
    const FilterCategory category = mEntries[index].category;
    const std::string value = mEntries[index].value;
    if (invoke)
        mEntries[index].remove(value);
    if (index < mEntries.size() && mEntries[index].category == category && mEntries[index].value == value)
        mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(index));
}

void ActiveFilterList::Sync()
{
    if (mSets == nullptr || mSyncing)
        return;
    mSyncing = true;
    const auto first = [this](FilterCategory category) {
        FilterSet* set = SetOf(category);
        if (set != nullptr && !set->Views().empty())
            SyncCategory(*set->Views().front(), category);
    };
    // Grouped sets: one view per group.
    const auto grouped = [this](FilterCategory category) {
        if (FilterSet* set = SetOf(category))
            for (std::size_t i = 0; i < set->Groups().size() && i < set->Views().size(); ++i)
                SyncCategory(*set->Views()[i], category);
    };
    first(FilterCategory::Type);
    grouped(FilterCategory::Subtype);
    // While variations are disabled their category isn't visited at all, so its entries are
    // neither added nor dropped.
    if (FilterSet* variations = SetOf(FilterCategory::Instrument);
        variations && variations->GetOptions().enabled)
        first(FilterCategory::Instrument);
    grouped(FilterCategory::Style);
    first(FilterCategory::Bank);
    first(FilterCategory::Designer);
    first(FilterCategory::Artist);
    // Cleared before the display is filled, so a synchronisation requested from there would run in
    // full.
    mSyncing = false;
    if (mDisplay != nullptr) {
        std::vector<std::string> values;
        for (const Entry& entry : mEntries)
            values.push_back(entry.value);
        mDisplay->Fill(values, false, true);
    }
}

void ActiveFilterList::SyncCategory(IFilterView& view, FilterCategory category)
{
    // Taken before any callback runs, whereas the loop asks the view again, because a removal can
    // change the selection. A value deselected during the loop is still in this snapshot, so its
    // entry stays until a later pass.
    const std::vector<std::string> selected = view.GetSelectedValues();
    const bool keep = mSets != nullptr && mSets->keepsUnselectedEntries && mSets->keepsUnselectedEntries();
    std::vector<std::size_t> leaving;
    for (std::size_t i = 0; i < mEntries.size(); ++i) {
        if (mEntries[i].category != category)
            continue;
        const std::string value = mEntries[i].value;
        if (!Holds(view.GetValues(), value))
            leaving.push_back(i);
        else if (Holds(view.GetSelectedValues(), value)) {
            // Deselects a hidden value but leaves its entry; unless unselected entries are kept,
            // the next pass finds it unselected and drops it.
            if (!view.IsShowing(value))
                mEntries[i].remove(value);
        } else if (!keep && !Holds(selected, value))
            leaving.push_back(i);
        else
            mEntries[i].remove(value);
    }
    // Erasing from the back keeps the remaining indices right: with 0 and 2 leaving, erasing 0
    // first would move the other to 1. No callback is needed, as these values are gone from the
    // view or already unselected.
    for (auto index = leaving.rbegin(); index != leaving.rend(); ++index)
        RemoveAt(*index, false);
    for (const std::string& value : selected) {
        const bool listed = std::any_of(mEntries.begin(), mEntries.end(), [&](const Entry& entry) {
            return entry.category == category && entry.value == value;
        });
        // New entries go to the end, so a type selected after a bank was listed follows that bank.
        if (!listed)
            mEntries.push_back(MakeEntry(category, value));
    }
}

}  // namespace Velmara::JuceVelmaraLib
