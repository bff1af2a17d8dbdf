/*
 * Carries out what the user does in the preset browser: choosing a mode, a row, a favourite, a
 * sort order or a filter panel. Most of it only writes to the filter or the model, and the list
 * follows when UpdateBrowser runs. A setter called without a refresh therefore shows its effect at
 * the next one. The list view and the host are optional and are checked for null before use.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include <charconv>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr int kLastBrowseSortMode = static_cast<int>(SortColumn::Featured);

// Modes outside the columns sort by nothing.
SortColumn SortColumnOfMode(int mode)
{
    // With 99, for example, the result is None and the order falls back to the remaining sort
    // options.
    return mode >= 0 && mode <= kLastBrowseSortMode ? static_cast<SortColumn>(mode) : SortColumn::None;
}

}  // namespace

void PresetBrowserController::OnBrowserLoaded()
{
    UpdateBrowser(true, true);
}

void PresetBrowserController::SetBrowseMode(int mode, bool refresh)
{
    mFilter.viewMode = mode;
    // The filter holds a copy of the selected tag, so the tag has to be selected before mode 2 is
    // set or be passed on by OnCurrentTagChanged.
    if (mode == 2)
        mFilter.tag = mTags.GetSelection();
    if (refresh)
        UpdateBrowser(true, true);
}

void PresetBrowserController::ClearFilterSelections(bool refresh)
{
    // The selection exists twice, in the set the views show and in the filter the query reads.
    // Clearing just one would leave views and list at odds.
    for (auto& [category, set] : mFilterSets) {
        set.ClearSelection(false);
        FilterValues(category).clear();
    }
    if (refresh)
        UpdateBrowser(true, true);
}

PresetDataId PresetBrowserController::ResetSelection(bool clearList)
{
    // Read before the index is reset, since the caller is given the preset that was selected until
    // now.
    const PresetDataId shown = mModel.GetEntry(mModel.SelectedIndex());
    mModel.SetSelectedIndex(-1);
    if (clearList && mListView != nullptr)
        mListView->SelectRow(-1, false);
    return shown;
}

bool PresetBrowserController::SelectPresetAt(int row)
{
    if (row < 0 || row >= static_cast<int>(mModel.Results().size()))
        return false;
    const PresetBrowserModel::ResultEntry& entry = mModel.Results()[static_cast<std::size_t>(row)];
    // The preset becomes current before the load callback runs, so the callback already finds it
    // in the model.
    mModel.SetCurrentPreset(entry.preset, entry.filePath, row);
    if (mListView != nullptr)
        mListView->SelectRow(row, false);
    if (onLoadPreset)
        onLoadPreset(row);
    return true;
}

PresetDataId PresetBrowserController::GetCurrentPresetId() const
{
    return mHost != nullptr ? mHost->GetCurrentPresetId() : mModel.CurrentPreset();
}

void PresetBrowserController::OnCurrentTagChanged()
{
    if (mFilter.viewMode == 2)
        mFilter.tag = mTags.GetSelection();
}

void PresetBrowserController::SetPresetFavorite(const std::string& presetKey, bool favorite,
                                                bool /*isCurrent*/, int row, bool notify)
{
    std::vector<PresetBrowserModel::ResultEntry>& results = mModel.Results();
    if (row >= 0 && row < static_cast<int>(results.size()))
        results[static_cast<std::size_t>(row)].preset.isFavorite = favorite;
    // The key stays 0 when the text does not start with a number, and the test for a positive key
    // then keeps the database out of it. Without notify only the row in memory changes, and the
    // next query brings the stored value back.
    int key = 0;
    std::from_chars(presetKey.data(), presetKey.data() + presetKey.size(), key);
    if (notify && key > 0)
        mModel.SetFavorite({key}, favorite);
}

void PresetBrowserController::SetSortMode(int mode)
{
    mFilter.order.primary = SortColumnOfMode(mode);
}

void PresetBrowserController::SetRememberedSort(int mode, bool descending)
{
    mFilter.order.secondary = SortColumnOfMode(mode);
    mFilter.order.secondaryDescending = descending;
}

void PresetBrowserController::SetFilterPanelOpen(FilterCategory category, bool open)
{
    // Worked out before the insertion, after which the panel would count as open in any case.
    // Opening an open panel thus reloads nothing.
    const bool opened = open && !IsFilterPanelOpen(category);
    if (open)
        mOpenFilterPanels.insert(category);
    else
        mOpenFilterPanels.erase(category);
    if (opened)
        RefreshFilterViews();
}

void PresetBrowserController::CloseFilterPanels()
{
    mOpenFilterPanels.clear();
    RefreshFilterViews();
}

}  // namespace Velmara::JuceVelmaraLib
