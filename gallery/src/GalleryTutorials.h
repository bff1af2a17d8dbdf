#pragma once

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class ActionFactory;
}

namespace Velmara::Gallery {

// The tutorial runner of the Tutorials page (action "gallery-tuto-action"): a `TutorialAction` like
// "tuto_action", reading the page's own tutorials of "gallery/tutorials" in the resources folder
// instead of the control center's "gui_xml/tutorials"; with the attribute "folder" (constants
// resolved) it reads that folder instead, made and given a copy of the page's tutorials when it
// holds none, so that the tutorial editor writes there. "launch-first-time" (the welcome tour) and
// "param" (the host parameter that chooses the help tutorial) as the runner's own.
void RegisterGalleryTutorialAction(JuceVelmaraLib::DeclarativeUI::ActionFactory& factory);

}  // namespace Velmara::Gallery
