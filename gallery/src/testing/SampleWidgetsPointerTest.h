#pragma once

// Test support of the gallery: the sample widgets page under the X server's pointer, its file
// viewer loaded on the widget clock, and its parameters read by name.

#include "gallery/src/model/ParameterHost.h"
#include "gallery/src/testing/GalleryClockedPointerTest.h"

namespace Velmara::Gallery::Testing {

class SampleWidgetsPointerTest : public GalleryClockedPointerTest {
protected:
    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        ShowPageTitled(OpenWithPointer(), "Sample widgets");
        mClock.Advance(1000);  // the file viewer loads on its next tick and grows in
    }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    double Plain(const char* name) { return Host().GetPlain(*Host().FindId(name)); }
};

}  // namespace Velmara::Gallery::Testing
