#pragma once

// Test support of the gallery: a window test whose widgets' timers run on a manual clock the test
// moves.

#include "gallery/src/testing/GalleryTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"

namespace Velmara::Gallery::Testing {

// The view goes before the clock its timers run on.
class GalleryClockedTest : public GalleryTest {
protected:
    ~GalleryClockedTest() override { mView.reset(); }

    JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock mClock;
};

}  // namespace Velmara::Gallery::Testing
