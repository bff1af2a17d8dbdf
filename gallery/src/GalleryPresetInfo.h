#pragma once

namespace Velmara::JuceVelmaraLib {
namespace DeclarativeUI {
class UIBuilder;
}
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Gallery {

// What a product's browser does for its information viewer once its page is built: on a page with
// a viewer titled "Preset Info" the browser lists the library, its first result becomes the current
// preset when there is none, and the viewer shows it. Other pages are left alone.
void ShowPresetInfo(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder);

}  // namespace Velmara::Gallery
