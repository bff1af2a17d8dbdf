#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

namespace Velmara::JuceVelmaraLib {

// The element names whose classes this library holds: "droppresetcomponent" (DropPresetComponent),
// "editablebutton" (EditableButton), "liveplaylistcomponent" (PlaylistLiveComponent),
// "liveplaylistpanel" (PlaylistLivePanel), "newplaylistbutton" (NewPlaylistButton),
// "playlistcomponent" (PlaylistComponent), "playlistsmenu" (PlaylistsMenu), "smartsearchbar"
// (SmartSearchBar) and "tagslistcomponent" (TagsListComponent). A program adds them to
// ComponentFactory::Standard() before it makes its builders.
void RegisterPresetWidgetComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
