#pragma once

#include "jucevelmaralib/src/UserPresets/IPlaylistController.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class PopupsHelper;

// The playlist controller's own entries of a playlist's menu (AddPlaylistMenuItems), placed after
// the widget's items under ids from firstId on, and run when one of them is chosen.
class ControllerPlaylistItems {
public:
    ControllerPlaylistItems(IPlaylistController& controller, PopupsHelper& popups,
                            const std::string& playlist, int firstId);

    void AddTo(juce::PopupMenu& menu) const;
    // Runs the chosen entry; false when the id is none of them.
    bool Run(int chosenId) const;

private:
    std::vector<PlaylistMenuItem> mItems;
    int mFirstId;
};

}  // namespace Velmara::JuceVelmaraLib
