#pragma once

// Test support of the gallery (header only: the tests give the resources folder): the program's resources and widget families, the gallery window
// on the desktop over the shipped page list, and the error lines logged meanwhile.

#include "gallery/src/GalleryBuilder.h"
#include "gallery/src/GalleryView.h"
#include "gallery/src/GalleryWidgets.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"

#include "basictools/system/Resources.h"

#include "jucevelmaralib/src/SmartComponent/testing/PoseAsStandaloneApplication.h"

#include "basictools/testing/LogCapture.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {

class GalleryTest : public ::testing::Test {
protected:
    GalleryTest();
    ~GalleryTest() override;

    // The shipped list file.
    static std::string PageListFile();
    // The gallery window over the pages, shown on the desktop; it lives until the next call.
    GalleryView& Open(std::vector<PageEntry> pages, const PageLook& look = {});
    GalleryView& OpenShipped(const PageLook& look = {}) { return Open(LoadPageList(PageListFile()), look); }
    // The built component of the shown page with that title; fails the test when there is none.
    juce::Component& PageComponent(const std::string& title);
    // The window's content painted into an image.
    juce::Image Snapshot();

    std::vector<std::string> Errors() const { return mLog.ErrorLines(); }

    JuceVelmaraLib::DeclarativeUI::Testing::PoseAsStandaloneApplication mStandalone;
    juce::ScopedJuceInitialiser_GUI mJuce;
    Velmara::Testing::LogCapture mLog{
        {"gui", "gallery", "description", "param", "parameters", "common", "replaced", "init"}, "warning"};
    std::unique_ptr<GalleryView> mView;
};

inline GalleryTest::GalleryTest()
{
    Resources::GetInstance()->SetResourcesFolder(TESSARO_TEST_RESOURCES_DIR);
    RegisterGalleryWidgets();
    juce::LookAndFeel::setDefaultLookAndFeel(JuceVelmaraLib::ALookAndFeel::GetInstance());
}

inline GalleryTest::~GalleryTest()
{
    mView.reset();
    // The pages' look and feel sections made the look and feel with its colours and fonts: they go
    // before JUCE shuts down.
    juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
    JuceVelmaraLib::ALookAndFeel::DestroyInstance();
    JuceVelmaraLib::AColour::DestroyInstance();
    JuceVelmaraLib::VelmaraImageManager::DestroyInstance();
}

inline std::string GalleryTest::PageListFile()
{
    return std::string(TESSARO_TEST_RESOURCES_DIR) + "/gallery/Pages.xml";
}

inline GalleryView& GalleryTest::Open(std::vector<PageEntry> pages, const PageLook& look)
{
    mView.reset();
    mView = std::make_unique<GalleryView>(std::move(pages), look);
    mView->addToDesktop(juce::ComponentPeer::windowHasTitleBar);
    mView->setVisible(true);
    return *mView;
}

inline juce::Component& GalleryTest::PageComponent(const std::string& title)
{
    GalleryPage* page = mView ? mView->GetPage() : nullptr;
    JuceVelmaraLib::DeclarativeUI::SmartComponent* found =
        page ? page->GetBuilder().FindComponent(title) : nullptr;
    if (!found)
        throw std::runtime_error("no component " + title + " on the shown page");
    return *found;
}

inline juce::Image GalleryTest::Snapshot()
{
    return mView->createComponentSnapshot(mView->getLocalBounds());
}

}  // namespace Velmara::Gallery::Testing
