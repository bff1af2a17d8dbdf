#pragma once

#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"
#include "jucevelmaralib/src/PresetDatabase/PresetKeyTables.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The browser's filter sets by category, as the active filter list reaches them, and the store's
// removals of its own filters.
struct BrowserFilterSets {
    std::map<FilterCategory, FilterSet*> sets;
    std::function<void(const std::string&)> removeStoreFilter;  // category StoreBank
    std::function<void(const std::string&)> removeStorePack;    // category StorePreset
    // Whether an entry whose value a view shows unselected stays listed.
    std::function<bool()> keepsUnselectedEntries;
};

// The selected filter values over all categories, one removable entry (a chip) per value, in
// display order, without duplicates. Without filter sets every operation does nothing. Message
// thread only.
class ActiveFilterList {
public:
    struct Entry {
        FilterCategory category;
        std::string value;
        std::function<void(const std::string&)> remove;  // deselects the value
    };

    explicit ActiveFilterList(BrowserFilterSets* sets) : mSets(sets) {}
    ActiveFilterList(const ActiveFilterList&) = delete;  // the entries' removals point at the list
    ActiveFilterList& operator=(const ActiveFilterList&) = delete;

    // The entry with its category's removal; std::runtime_error "Filter callback not found" for a
    // value outside the nine categories.
    Entry MakeEntry(FilterCategory category, const std::string& value) const;
    // With invoke the entry's removal runs first (it may rebuild the list); the entry is erased
    // when the index still holds it. Invalid indices are ignored.
    void RemoveAt(std::size_t index, bool invoke);
    // Rebuilds the list from the first view of each set (types, subtypes per group, variations when
    // enabled, styles per group, banks, designers, artists), then fills the display. A call made
    // by a removal while it runs does nothing.
    void Sync();
    // Reconciles the category's entries with the view: values gone from it leave, hidden selected
    // and unselected ones are deselected, newly selected ones are appended.
    void SyncCategory(IFilterView& view, FilterCategory category);
    void SetDisplay(IFilterView* display) { mDisplay = display; }
    IFilterView* GetDisplay() const { return mDisplay; }
    const std::vector<Entry>& Entries() const { return mEntries; }
    // Where the keyboard goes when it leaves the chips for the browser's search field (with
    // startEditing the field's editor): set by the browser panel attached; empty without one.
    void SetSearchFieldExit(std::function<void(bool startEditing)> exit)
    {
        mSearchFieldExit = std::move(exit);
    }
    // False when no panel takes the keyboard.
    bool LeaveToSearchField(bool startEditing) const
    {
        if (mSearchFieldExit)
            mSearchFieldExit(startEditing);
        return static_cast<bool>(mSearchFieldExit);
    }

private:
    FilterSet* SetOf(FilterCategory category) const;

    BrowserFilterSets* mSets;
    IFilterView* mDisplay = nullptr;
    std::vector<Entry> mEntries;
    bool mSyncing = false;
    std::function<void(bool startEditing)> mSearchFieldExit;
};

}  // namespace Velmara::JuceVelmaraLib
