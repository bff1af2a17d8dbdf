#pragma once

namespace Velmara::JuceVelmaraLib {
namespace DeclarativeUI {
class UIBuilder;
}
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Gallery {

// What a product with multi presets does for its multi loader once its page is built: on a page
// with a panel titled "Gallery Multi Loader" the manager gets the gallery's voice levels as its
// parameters (one "Voice<n>_Level" per voice, when it has no parameter wrapper yet) and, unless
// the current preset is a multi preset already, the multi preset "Layered Set" of three voices
// holding "Warm Analog Pad", "Saw Stack" and "Warm Analog Pad" becomes current, which the panel
// shows as two groups. Other pages are left alone.
void ShowMultiPreset(JuceVelmaraLib::DeclarativeUI::UIBuilder& builder);

}  // namespace Velmara::Gallery
