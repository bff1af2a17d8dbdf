#pragma once

namespace Velmara::Gallery {

// The presets a gallery preset library holds: the whole fixture most pages browse, or the small
// featured one of a page of its own (GalleryPresetLibrary.h).
enum class GalleryPresetFixture { whole, featured };

}  // namespace Velmara::Gallery
