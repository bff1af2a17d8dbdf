#pragma once

#include <optional>

namespace Velmara::JuceVelmaraLib {

class IPlaylistController;

// A place in the open playlist as the live panel shows it: a song position and a preset position
// in that song, -1 each for none.
struct LivePosition {
    int song = -1;
    int preset = -1;

    bool operator==(const LivePosition&) const = default;
};

// The song and preset positions of a preset row (0 < row < row count; row 0 is always a song), else
// none.
LivePosition RowToSongAndPreset(const IPlaylistController& playlists, int row);
// The song at or before the controller's current row, with the preset's position when that row is a
// preset row; (-1, -1) without a current row.
LivePosition CurrentLivePosition(const IPlaylistController& playlists);
// The song after the shown one, or before it; -1 when there is none.
int NextLiveSong(const IPlaylistController& playlists, int shown);
int PreviousLiveSong(int shown);

// The view position that centres an item (its top and height) in a view (its visible top and
// height); none when the item is fully visible already.
std::optional<int> CentringViewY(int itemTop, int itemHeight, int viewTop, int viewHeight);

}  // namespace Velmara::JuceVelmaraLib
