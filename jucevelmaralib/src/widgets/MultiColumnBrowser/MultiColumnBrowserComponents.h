#pragma once

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class ComponentFactory;
}

namespace Velmara::JuceVelmaraLib {

// The element names of the multi-column browsers' columns, rows and separators, of the file
// browser and of the dispatcher for the UI builder.
void RegisterMultiColumnBrowserComponents(DeclarativeUI::ComponentFactory& factory);

}  // namespace Velmara::JuceVelmaraLib
