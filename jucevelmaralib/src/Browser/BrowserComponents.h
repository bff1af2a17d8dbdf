#pragma once

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class ComponentFactory;
}

namespace Velmara::JuceVelmaraLib {

// The generic browser's element names for the UI builder.
void RegisterBrowserComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
