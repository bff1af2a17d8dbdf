// The preset menus of both toolbars.
#include "jucevelmaralib/src/PresetWidgets/BrowserToolbarPreset.h"

namespace Velmara::JuceVelmaraLib {

// Placeholders until the preset menus are written.
void BrowserToolbarPreset::OpenPresetMenu() {}
void BrowserToolbarPreset::HidePresetPopup() {}
void SimpleBrowserToolbarPreset::OpenPresetMenu() {}

}  // namespace Velmara::JuceVelmaraLib
