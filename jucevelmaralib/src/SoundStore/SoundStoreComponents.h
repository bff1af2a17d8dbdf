#pragma once

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class ComponentFactory;
}

namespace Velmara::JuceVelmaraLib {

// The sound store's element names for the UI builder.
void RegisterSoundStoreComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
