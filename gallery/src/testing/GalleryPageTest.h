#pragma once

// Test support of the gallery: a window test of one page whose timers run on a manual widget
// clock, its parameters read and set by name.

#include "gallery/src/model/ParameterHost.h"
#include "gallery/src/testing/GalleryTestSupport.h"
#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"

#include <string>
#include <utility>

namespace Velmara::Gallery::Testing {

// Shows the page of that title at SetUp; the page goes before the clock its timers run on.
class GalleryPageTest : public GalleryTest {
protected:
    explicit GalleryPageTest(std::string title) : mTitle(std::move(title)) {}
    ~GalleryPageTest() override { mView.reset(); }

    void SetUp() override { ShowPageTitled(OpenShipped(), mTitle); }
    ParameterHost& Host() { return mView->GetPage()->GetHost(); }
    // A parameter of the page by name, normalised; an unknown name throws std::bad_optional_access.
    float Value(const std::string& name) { return Host().GetNormalised(Host().FindId(name).value()); }
    void Set(const std::string& name, float value)
    {
        Host().SetNormalised(Host().FindId(name).value(), value);
    }
    // The text a label of the page shows.
    std::string Text(const std::string& name)
    {
        return dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(name)).GetText();
    }

    JuceVelmaraLib::DeclarativeUI::Testing::ManualWidgetClock mClock;

private:
    std::string mTitle;
};

}  // namespace Velmara::Gallery::Testing
