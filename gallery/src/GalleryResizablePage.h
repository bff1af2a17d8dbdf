#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/windows/ResizableView.h"

#include <string>

namespace Velmara::Gallery {

// The root of a page: the view its window resizer buttons and adapting flex layouts resize, as the
// control center's root view is theirs. The page frame follows its size and scrolls it.
class GalleryResizablePage : public JuceVelmaraLib::DeclarativeUI::SmartComponent,
                             public JuceVelmaraLib::IResizableView {
public:
    explicit GalleryResizablePage(const std::string& name) : SmartComponent(name) {}

    float GetViewScaleFactor() const override { return GetScaleFactor(); }
    int GetViewWidth() const override { return getWidth(); }
    int GetRequestedHeight() const override { return mRequestedHeight >= 0 ? mRequestedHeight : getHeight(); }
    void SetViewSize(int width, int height) override;
    bool IsResizing() const override { return mResizing; }

private:
    int mRequestedHeight = -1;
    bool mResizing = false;
};

}  // namespace Velmara::Gallery
