#pragma once

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class ComponentFactory;
}

// The element names of the sound store's widgets.
void RegisterSoundStoreComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
