/*
 * Maps between rows of the open playlist and the song and preset positions of the live panel, and
 * works out steps and scrolling. Nothing is stored here: the playlist functions read the
 * controller anew on each call.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistLiveNavigation.h"

#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"

namespace Velmara::JuceVelmaraLib {

LivePosition RowToSongAndPreset(const IPlaylistController& playlists, int row)
{
    const std::vector<PlaylistRow>& rows = playlists.GetRows();
    if (row <= 0 || static_cast<std::size_t>(row) >= rows.size())
        return {};
    // Song rows are not tested for; the result is none for them because their preset entry holds
    // -1 positions.
    const PlaylistPresetEntry& entry = rows[static_cast<std::size_t>(row)].preset;
    return {entry.songIndex, entry.index};
}

LivePosition CurrentLivePosition(const IPlaylistController& playlists)
{
    const int current = playlists.GetCurrentRow();
    LivePosition position{playlists.GetSongAtOrBefore(current).index, -1};
    const std::vector<PlaylistRow>& rows = playlists.GetRows();
    if (current >= 0 && static_cast<std::size_t>(current) < rows.size() &&
        !rows[static_cast<std::size_t>(current)].isSong)
        position.preset = rows[static_cast<std::size_t>(current)].preset.index;
    return position;
}

int NextLiveSong(const IPlaylistController& playlists, int shown)
{
    // With no song shown, -1 steps to 0, the first song if there is one.
    const int next = shown + 1;
    return next >= 0 && static_cast<std::size_t>(next) < playlists.GetSongs().size() ? next : -1;
}

int PreviousLiveSong(int shown)
{
    return shown > 0 ? shown - 1 : -1;
}

std::optional<int> CentringViewY(int itemTop, int itemHeight, int viewTop, int viewHeight)
{
    if (itemTop >= viewTop && itemTop + itemHeight <= viewTop + viewHeight)
        return std::nullopt;
    // An item at 120, 40 high, in a view 100 high gives 120 + 20 - 50 = 90. The result is not
    // clamped and can be negative near the top.
    return itemTop + itemHeight / 2 - viewHeight / 2;
}

}  // namespace Velmara::JuceVelmaraLib
