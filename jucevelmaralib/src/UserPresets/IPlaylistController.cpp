#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"

#include "basictools/log/CLog.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {
namespace {

// The member of each listed row that exists, in the order of the rows.
template <typename Item>
std::vector<Item> Collect(const std::vector<PlaylistRow>& all, const std::set<int>& rows,
                          Item PlaylistRow::*member)
{
    std::vector<Item> items;
    for (int row : rows)
        if (row >= 0 && static_cast<std::size_t>(row) < all.size())
            items.push_back(all[static_cast<std::size_t>(row)].*member);
    return items;
}

}  // namespace

IPlaylistController::IPlaylistController(PresetBrowserController& browser, std::int32_t product,
                                         bool convertPresets)
    : mBrowser(browser), mModel(browser.GetModel()), mProduct(product), mConvertPresets(convertPresets)
{}

PlaylistListEntry IPlaylistController::GetPlaylist(int index) const
{
    if (index >= 0 && static_cast<std::size_t>(index) < mPlaylists.size())
        return mPlaylists[static_cast<std::size_t>(index)];
    LOG_ERROR("playlists", "[PlaylistController] Error : GetPlaylist() called with argument ", index,
              " when there is only ", mPlaylists.size(), " playlists.");
    return {};
}

void IPlaylistController::AddView(IView* view)
{
    if (std::find(mViews.begin(), mViews.end(), view) == mViews.end())
        mViews.push_back(view);
}

void IPlaylistController::RemoveView(IView* view)
{
    std::erase(mViews, view);
}

void IPlaylistController::RevealRow(int row)
{
    if (row == -1)
        row = mCurrentRow;
    if (IsRow(row))
        ForEachView([row](IView& view) { view.ShowRow(row); });
}

bool IPlaylistController::StepToPreset(int step)
{
    for (int row = mCurrentRow + step; IsRow(row); row += step) {
        if (!mRows[static_cast<std::size_t>(row)].isSong)
            return SelectRow(row, false);
        mCurrentRow = row;
    }
    return false;
}

bool IPlaylistController::SelectNextPreset()
{
    return StepToPreset(1);
}

bool IPlaylistController::SelectPreviousPreset()
{
    return mCurrentRow > 0 && StepToPreset(-1);
}

bool IPlaylistController::SelectPresetOfSong(int songIndex, int presetIndex)
{
    if (songIndex < 0 || static_cast<std::size_t>(songIndex) >= mSongs.size() || presetIndex < 0 ||
        static_cast<std::size_t>(presetIndex) >= mSongs[static_cast<std::size_t>(songIndex)].presets.size())
        return false;
    const auto songRow = std::find_if(mRows.begin(), mRows.end(), [&](const PlaylistRow& row) {
        return row.isSong && row.song.index == songIndex;
    });
    if (songRow == mRows.end())
        return false;
    return SelectRow(static_cast<int>(songRow - mRows.begin()) + 1 + presetIndex, false);
}

PlaylistSong IPlaylistController::GetSongAtOrBefore(int row) const
{
    if (!IsRow(row))
        return {};
    for (; row >= 0; --row)
        if (mRows[static_cast<std::size_t>(row)].isSong)
            return mRows[static_cast<std::size_t>(row)].song;
    return {};
}

std::pair<std::string, std::string> IPlaylistController::GetCurrentSongAndPresetNames() const
{
    if (!IsRow(mCurrentRow))
        return {};
    const PlaylistRow& row = mRows[static_cast<std::size_t>(mCurrentRow)];
    const int songIndex = row.isSong ? row.song.index : row.preset.songIndex;
    if (songIndex < 0 || static_cast<std::size_t>(songIndex) >= mSongs.size())
        return {};
    const PlaylistSong& song = mSongs[static_cast<std::size_t>(songIndex)];
    if (row.isSong || row.preset.index < 0)
        return {song.name, "No preset"};
    const auto index = static_cast<std::size_t>(row.preset.index);
    return {song.name, index < song.presets.size() ? song.presets[index].name : std::string()};
}

std::vector<PlaylistPresetEntry> IPlaylistController::GetSelectedPresets(const std::set<int>& rows) const
{
    return Collect(mRows, rows, &PlaylistRow::preset);
}

std::vector<PlaylistSong> IPlaylistController::GetSelectedSongs(const std::set<int>& rows) const
{
    return Collect(mRows, rows, &PlaylistRow::song);
}

void IPlaylistController::CopySelectionToClipboard(const std::set<int>& rows)
{
    mClipboardPlaylist = mCurrentPlaylist;
    mClipboard.clear();
    for (int row : rows)
        if (IsRow(row) && !mRows[static_cast<std::size_t>(row)].isSong)
            mClipboard.push_back(mRows[static_cast<std::size_t>(row)]);
}

void IPlaylistController::ReloadCurrentPlaylist()
{
    if (!mCurrentPlaylist.empty() &&
        std::any_of(mPlaylists.begin(), mPlaylists.end(),
                    [this](const PlaylistListEntry& entry) { return entry.name == mCurrentPlaylist; }))
        ReloadPlaylist(mCurrentPlaylist);
}

std::string IPlaylistController::MakeUniqueSongName() const
{
    for (int n = 1;; ++n) {
        std::string name = GetSongWord(false) + " " + std::to_string(n);
        if (!mModel.PlaylistSongExists(mCurrentPlaylist, mProduct, name))
            return name;
    }
}

}  // namespace Velmara::JuceVelmaraLib
