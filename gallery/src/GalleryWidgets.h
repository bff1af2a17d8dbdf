#pragma once

namespace Velmara::Gallery {

// Adds the element and action names of every widget family of the library, and the gallery's own
// "modulation-edit-switch" and "gallery-preset-results", to the tables every builder starts from. Only the
// first call registers.
void RegisterGalleryWidgets();

}  // namespace Velmara::Gallery
