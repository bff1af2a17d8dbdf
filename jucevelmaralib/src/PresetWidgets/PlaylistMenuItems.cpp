/*
 * Takes the controller's menu entries once, at construction, and gives them consecutive ids, so
 * that a chosen id leads back to its entry by subtraction.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistMenuItems.h"

namespace Velmara::JuceVelmaraLib {

ControllerPlaylistItems::ControllerPlaylistItems(IPlaylistController& controller, PopupsHelper& popups,
                                                 const std::string& playlist, int firstId)
    : mFirstId(firstId)
{
    controller.AddPlaylistMenuItems(mItems, popups, playlist);
}

void ControllerPlaylistItems::AddTo(juce::PopupMenu& menu) const
{
    for (std::size_t i = 0; i < mItems.size(); ++i)
        menu.addItem(mFirstId + static_cast<int>(i), juce::String::fromUTF8(mItems[i].text.c_str()),
                     mItems[i].enabled);
}

bool ControllerPlaylistItems::Run(int chosenId) const
{
    // With mFirstId 5 and two entries, ids 5 and 6 give indices 0 and 1, while 2 gives -3 and is
    // refused.
    const int index = chosenId - mFirstId;
    if (index < 0 || index >= static_cast<int>(mItems.size()))
        return false;
    // An entry without an action still counts as handled.
    if (const PlaylistMenuItem& item = mItems[static_cast<std::size_t>(index)]; item.action)
        item.action();
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
