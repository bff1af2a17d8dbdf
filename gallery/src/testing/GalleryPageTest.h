#pragma once

// Test support of the gallery: a window test of one page whose timers run on a manual widget
// clock, its parameters read and set by name.

#include "gallery/src/model/ParameterHost.h"
#include "gallery/src/testing/GalleryClockedTest.h"

#include <string>
#include <utility>

namespace Velmara::Gallery::Testing {

// Shows the page of that title at SetUp.
class GalleryPageTest : public GalleryClockedTest {
protected:
    explicit GalleryPageTest(std::string title) : mTitle(std::move(title)) {}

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

private:
    std::string mTitle;
};

}  // namespace Velmara::Gallery::Testing
