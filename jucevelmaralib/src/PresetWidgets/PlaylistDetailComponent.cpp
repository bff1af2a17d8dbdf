/*
 * Stores the playlist entry, then takes the button's caption from it.
 */
#include "jucevelmaralib/src/PresetWidgets/PlaylistDetailComponent.h"

namespace Velmara::JuceVelmaraLib {

PlaylistDetailComponent::PlaylistDetailComponent(const std::string& name, PlaylistListEntry playlist)
    : Button(name, true), mPlaylist(std::move(playlist))
{
    // Reads the member because the parameter has already been moved from.
    SetText(mPlaylist.name);
}

}  // namespace Velmara::JuceVelmaraLib
