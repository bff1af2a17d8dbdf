#pragma once

#include "jucevelmaralib/src/RootView/BaseView.h"

#include <functional>

namespace Velmara::Gallery {

// The view a page is shown in. A rebuild a page's widget asks for (a skin chosen in the preset
// toolbar's theme menu) comes kRebuildDelayMs later, on the widget clock, once the widget's
// callback returned; the page is then rebuilt by whoever set onRebuild (nothing without one).
class GalleryPageView : public JuceVelmaraLib::DeclarativeUI::BaseView {
public:
    GalleryPageView();

    bool RebuildView() override;

    std::function<void()> onRebuild;
};

}  // namespace Velmara::Gallery
