#pragma once

namespace Velmara::JuceVelmaraLib {
namespace DeclarativeUI {
class UIBuilder;
}
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Gallery {

// What a product's browser does at its start for its preset toolbars: on a page with a preset
// toolbar and no browser panel (which would list the library itself) the browser lists the library,
// so that the toolbar's previous and next step through it. Other pages are left alone.
void ListResultsForToolbars(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder);

}  // namespace Velmara::Gallery
