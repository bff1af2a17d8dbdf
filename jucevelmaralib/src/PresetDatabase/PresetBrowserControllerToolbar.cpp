/*
 * Serves the browser's toolbar: stepping through the results, telling which preset is selected,
 * checking which commands are allowed, and setting favourites and filters. The model holds two
 * positions, the selected index and the current preset, and most queries here prefer the selected
 * index and fall back to the current preset. The host, the list view, the panel and the toolbar
 * may each be absent, so they are checked before use. Loading and saving are passed on to the
 * host.
 */
#include "jucevelmaralib/src/PresetDatabase/PresetBrowserController.h"

#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetFolders.h"

#include <algorithm>
#include <iterator>
#include <system_error>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kToolbarLogCategory = "preset";

// The selected row a move starts from: the last one forward, the first one backward; -1 when none
// lies within the results.
int ListRowToStepFrom(const std::vector<int>& rows, int resultCount, bool forward)
{
    // Rows outside the results are dropped first, so they cannot become the start. With rows {1,
    // 3, 9} and 5 results, a forward move starts from 3 and a backward move from 1.
    std::vector<int> inRange;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(inRange),
                 [resultCount](int row) { return row >= 0 && row < resultCount; });
    if (inRange.empty())
        return -1;
    return forward ? *std::max_element(inRange.begin(), inRange.end())
                   : *std::min_element(inRange.begin(), inRange.end());
}

// The favourite flag in the preset's file; a file that cannot be read or written is logged by the
// preset reader and writer and left as it was.
void WriteFavoriteToFile(const std::string& path, bool favorite)
{
    PresetData data;
    // The file is rewritten only when the flag really changes.
    if (!PresetData::ReadPresetFile(path, data, 0) || data.id.isFavorite == favorite)
        return;
    data.id.isFavorite = favorite;
    PresetData::WritePresetFile(path, data);
}

}  // namespace

int PresetBrowserController::MoveToNextPreset(int steps)
{
    return StepSelection(steps);
}

int PresetBrowserController::MoveToPreviousPreset(int steps)
{
    return StepSelection(-steps);
}

// Moves by offset and wraps around at both ends. It sets only the model's selected index; loading
// the preset and marking the row are left to the caller. Returns -1 when there are no results.
int PresetBrowserController::StepSelection(int offset)
{
    const int count = static_cast<int>(mModel.Results().size());
    if (count == 0)
        return -1;
    const bool forward = offset >= 0;
    int start = StepStart(forward);
    // With no start, the move begins just outside the list: one step forward from -1 gives row 0,
    // and one step back from count gives the last row.
    if (start < 0)
        start = forward ? -1 : count;
    // The remainder of a negative number is negative in C++, hence the second round. With 5
    // results, one step back from row 0 gives -1, then 4; one step forward from row 4 gives 0.
    const int index = ((start + offset) % count + count) % count;
    mModel.SetSelectedIndex(index);
    return index;
}

// Tries the list's selected rows, the model's selected index, the current preset's path and
// finally the host's current preset. The first that lies within the results wins, and -1 means
// none does.
int PresetBrowserController::StepStart(bool forward)
{
    const int count = static_cast<int>(mModel.Results().size());
    if (mListView != nullptr)
        if (const int row = ListRowToStepFrom(mListView->GetSelectedRows(), count, forward); row >= 0)
            return row;
    if (mModel.SelectedIndex() >= 0 && mModel.SelectedIndex() < count)
        return mModel.SelectedIndex();
    if (const int current = mModel.FindResultIndex(mModel.CurrentPresetPath()); current >= 0)
        return current;
    if (mHost == nullptr)
        return -1;
    const std::string path = mModel.FindPresetFilePath(mHost->GetCurrentPresetId(), true);
    return path.empty() ? -1 : mModel.FindResultIndex(path);
}

// The path is overwritten in either case, so after a false return it is empty and no longer holds
// what the caller passed in.
bool PresetBrowserController::GetSelectedPresetPath(std::string& path)
{
    const int selected = mModel.SelectedIndex();
    if (selected >= 0 && selected < static_cast<int>(mModel.Results().size()))
        path = mModel.Results()[static_cast<std::size_t>(selected)].filePath;
    else
        path = mModel.CurrentPresetPath();
    return !path.empty();
}

// Follows the same order as GetSelectedPresetPath(), so path and identity describe the same
// preset. With neither a selected row nor a current path, the identity is a default one.
PresetDataId PresetBrowserController::GetSelectedRecord() const
{
    const int selected = mModel.SelectedIndex();
    if (selected >= 0 && selected < static_cast<int>(mModel.Results().size()))
        return mModel.GetEntry(selected);
    return mModel.CurrentPresetPath().empty() ? PresetDataId() : mModel.CurrentPreset();
}

void PresetBrowserController::OnToolbarPresetSelected(const std::string& path)
{
    const int index = mModel.FindResultIndex(path);
    if (index < 0)
        return;
    mModel.SetCurrentPreset(mModel.GetEntry(index), path, index);
    // Unlike SelectPreset(), which clears the selected index, this keeps the chosen row selected,
    // so the next step starts from it.
    mModel.SetSelectedIndex(index);
    if (mListView != nullptr)
        mListView->SelectRow(index, false);
}

void PresetBrowserController::LoadPresetFromPath(bool /*browsing*/, int part, const std::string& path,
                                                 int /*mode*/, int /*flags*/)
{
    if (path.empty() || mHost == nullptr) {
        // When both the host and the path are missing, the log names the missing host.
        LOG_ERROR(kToolbarLogCategory, "Cannot load the preset ", path,
                  mHost == nullptr ? ": no preset manager" : ": no file");
        return;
    }
    mHost->LoadPresetFile(path, part);
}

bool PresetBrowserController::SaveCurrentPreset(const PresetDataId& id, int part)
{
    return mHost != nullptr && mHost->SaveCurrentPresetAs(id, part);
}

std::string PresetBrowserController::GetNewPresetTemplatePath()
{
    const int variation = mHost != nullptr ? mHost->GetCurrentPresetId().variationIndex : -1;
    const std::string path =
        GetDefaultPresetFilePath(InstrumentRegistry::GetVariationNameOrEmpty(mInstrument, variation));
    // The overload with an error code does not throw; a path that cannot be examined counts as no
    // template and gives an empty string.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) ? path : std::string();
}

bool PresetBrowserController::CanSaveCurrentPreset()
{
    if (mHost == nullptr)
        return false;
    const PresetDataId current = mHost->GetCurrentPresetId();
    // A factory preset can be saved in place only in sound design mode.
    return !current.name.empty() && !current.bank.empty() &&
           (!current.isFactory || mHost->IsSoundDesignMode());
}

bool PresetBrowserController::CanSavePresetAs()
{
    // Asks for less than CanSaveCurrentPreset(): a name is enough, and a factory preset or an
    // empty bank does not switch the command off.
    return mHost != nullptr && !mHost->GetCurrentPresetId().name.empty();
}

bool PresetBrowserController::CanDeleteCurrentPreset()
{
    if (mHost == nullptr)
        return false;
    const PresetDataId current = mHost->GetCurrentPresetId();
    // A preset with no file known to the model has nothing to delete, whatever the host permits.
    if (current.name.empty() || mModel.FindPresetFilePath(current, true).empty())
        return false;
    return !current.isFactory || mHost->CanDeleteFactoryPresets() || mHost->IsSoundDesignMode();
}

PresetBrowserController::Submenu PresetBrowserController::GetPresetInfoSubmenu(bool)
{
    return {};
}

// The caller must have checked mHost. A multi-part instrument in mode 0 stands for its first part;
// if the host reports no parts, the whole preset's identity is kept.
PresetDataId PresetBrowserController::CurrentPresetOrFirstPart()
{
    PresetDataId id = mHost->GetCurrentPresetId();
    if (InstrumentRegistry::IsMultiPartInstrument(id.instrument) && id.mode == 0) {
        const std::vector<PresetDataId> parts = mHost->GetPartIdentities();
        if (!parts.empty())
            id = parts.front();
    }
    return id;
}

void PresetBrowserController::SetCurrentPresetFavorite(bool favorite)
{
    if (mHost == nullptr)
        return;
    const std::string path = mModel.FindPresetFilePath(CurrentPresetOrFirstPart(), true);
    // Database, file and panel need a preset file. The host and the toolbar are updated below even
    // without one, so a preset that is not in the database can still change its flag.
    if (!path.empty()) {
        SetPresetFavorite(std::to_string(mModel.GetPresetKeyFromPath(path)), favorite, true,
                          mModel.FindResultIndex(path), true);
        // The flag goes into the file as well as the database, so the file agrees with it when it
        // is read again.
        WriteFavoriteToFile(path, favorite);
        if (mPanel != nullptr)
            mPanel->BuildRows();
    }
    mHost->SetCurrentPresetFavorite(favorite);
    if (mToolbar != nullptr)
        mToolbar->UpdateFavorite();
}

int PresetBrowserController::GetActiveFiltersCount() const
{
    std::size_t count = 0;
    // Counts the chosen values, not the categories: two values in one category and one in another
    // give 3.
    for (const auto& [category, set] : mFilterSets)
        count += set.ToVector().size();
    return static_cast<int>(count);
}

void PresetBrowserController::ResetFilters(bool refresh)
{
    // Both resets are told false, and the single refresh follows once filters and browse mode are
    // both back, so it does not run on a half-reset state.
    ClearFilterSelections(false);
    SetBrowseMode(0, false);
    if (refresh)
        UpdateBrowser(true, true);
}

void PresetBrowserController::FollowToolbarSelection(bool toPreset)
{
    // Row -1 clears the selection, either to follow the current preset or because there is nothing
    // to select; otherwise the first result is marked without being loaded.
    const int index = toPreset || mModel.Results().empty() ? -1 : 0;
    mModel.SetSelectedIndex(index);
    if (mListView != nullptr)
        mListView->SelectRow(index, false);
}

}  // namespace Velmara::JuceVelmaraLib
