#pragma once

namespace Velmara::Gallery {

// Adds the element and action names of every widget family of the library (with the control
// center's slider tags "tsfader" and "limited-knob"), and the gallery's own
// elements ("modulation-edit-switch", "gallery-preset-results", "gallery-preset-parts" and the
// others of docs/gallery.md) and actions ("gallery-tuto-action", "gallery-tutorial-flag",
// "gallery-voice-hold"), to the tables every builder starts from. Only the first call registers.
void RegisterGalleryWidgets();

}  // namespace Velmara::Gallery
