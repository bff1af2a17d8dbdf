#pragma once

namespace Velmara::Gallery {

// Adds the element and action names of every widget family of the library to the tables every
// builder starts from. Only the first call registers.
void RegisterGalleryWidgets();

}  // namespace Velmara::Gallery
