#pragma once

namespace Velmara::JuceVelmaraLib {

// The menu listing the product's playlists, as the playlist controller drives it. The menu registers
// itself with the controller and clears the registration when it is destroyed.
class IPlaylistsMenu {
public:
    virtual ~IPlaylistsMenu() = default;
    // The playlist list changed (recreate: its rows are made again) or only its layout.
    virtual void RebuildItems(bool recreate) = 0;
    virtual void SetSelectedIndex(int index) = 0;
    virtual void OpenPlaylistsView() = 0;
};

}  // namespace Velmara::JuceVelmaraLib
