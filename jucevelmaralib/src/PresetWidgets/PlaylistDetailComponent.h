#pragma once

#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// A row of the playlists menu: a toggle button captioned with its playlist's name, holding a copy
// of the playlist's entry.
class PlaylistDetailComponent : public Button {
public:
    PlaylistDetailComponent(const std::string& name, PlaylistListEntry playlist);

    const PlaylistListEntry& GetPlaylist() const { return mPlaylist; }

private:
    PlaylistListEntry mPlaylist;
};

}  // namespace Velmara::JuceVelmaraLib
