/*
 * Records the requested height and raises the resizing flag before setSize, whose resize callbacks
 * can read both.
 */
#include "gallery/src/GalleryResizablePage.h"

#include <algorithm>

namespace Velmara::Gallery {

void GalleryResizablePage::SetViewSize(int width, int height)
{
    mRequestedHeight = height;
    mResizing = true;
    setSize(std::max(width, 0), std::max(height, 0));
    mResizing = false;
}

}  // namespace Velmara::Gallery
