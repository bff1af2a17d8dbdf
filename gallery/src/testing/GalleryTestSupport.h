#pragma once

// Test support of the gallery (header only: the tests give the resources folder): the program's resources and
// widget families, the gallery window on the desktop over the shipped page list, drawn in software or through
// OpenGL, and the error lines logged meanwhile.

#include "gallery/src/GalleryBuilder.h"
#include "gallery/src/GalleryView.h"
#include "gallery/src/GalleryWidgets.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/LoggerOutputView.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"

#include "basictools/system/Resources.h"

#include "jucevelmaralib/src/SmartComponent/testing/PoseAsStandaloneApplication.h"
#include "jucevelmaralib/src/graphics/opengl/SmartComponentGLRenderer.h"
#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"
#include "jucevelmaralib/src/graphics/testing/ImagePixels.h"

#include "basictools/testing/LogCapture.h"
#include "basictools/testing/LogTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {

// The pixels in which two images of one size differ.
inline int DifferentPixels(const juce::Image& a, const juce::Image& b)
{
    const JuceVelmaraLib::Testing::ImagePixels aPixels(a);
    const JuceVelmaraLib::Testing::ImagePixels bPixels(b);
    int count = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x)
            count += aPixels.At(x, y) != bPixels.At(x, y) ? 1 : 0;
    return count;
}

// The pixels in which two images of one size differ by more than the tolerance in a channel: a
// partial repaint may shade the edges of one drawing a step differently.
inline int PixelsDifferingBeyond(const juce::Image& a, const juce::Image& b, int tolerance)
{
    const JuceVelmaraLib::Testing::ImagePixels aPixels(a);
    const JuceVelmaraLib::Testing::ImagePixels bPixels(b);
    const auto apart = [tolerance](juce::uint8 x, juce::uint8 y) { return std::abs(x - y) > tolerance; };
    int count = 0;
    for (int y = 0; y < a.getHeight(); ++y)
        for (int x = 0; x < a.getWidth(); ++x) {
            const juce::Colour p = aPixels.At(x, y);
            const juce::Colour q = bPixels.At(x, y);
            count += apart(p.getRed(), q.getRed()) || apart(p.getGreen(), q.getGreen()) ||
                             apart(p.getBlue(), q.getBlue()) || apart(p.getAlpha(), q.getAlpha())
                         ? 1
                         : 0;
        }
    return count;
}

// The image's pixels whose colour the test accepts.
template <typename Test>
int PixelsWhere(const juce::Image& image, Test accepts)
{
    const JuceVelmaraLib::Testing::ImagePixels pixels(image);
    int count = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            count += accepts(pixels.At(x, y)) ? 1 : 0;
    return count;
}

// The image's pixels that are plainly red (red above 200, green and blue below 60).
inline int RedPixels(const juce::Image& image)
{
    return PixelsWhere(image, [](juce::Colour pixel) {
        return pixel.getRed() > 200 && pixel.getGreen() < 60 && pixel.getBlue() < 60;
    });
}

// The image's pixels whose red clearly exceeds their green and blue (by more than 60): a red
// shadow's or gradient's shades as well.
inline int ReddishPixels(const juce::Image& image)
{
    return PixelsWhere(image, [](juce::Colour pixel) {
        return pixel.getRed() > pixel.getGreen() + 60 && pixel.getRed() > pixel.getBlue() + 60;
    });
}

// Whether the image holds more than one colour, looking at every step-th pixel of every step-th
// row: a picture of nothing drawn is one fill.
inline bool HoldsMoreThanOneColour(const juce::Image& image, int step)
{
    const JuceVelmaraLib::Testing::ImagePixels pixels(image);
    const juce::Colour first = pixels.At(0, 0);
    for (int y = 0; y < image.getHeight(); y += step)
        for (int x = 0; x < image.getWidth(); x += step)
            if (pixels.At(x, y) != first)
                return true;
    return false;
}

// The first component of that type on the desktop (a bubble, a window a page opened); null when
// there is none.
template <typename T>
T* FindOnTheDesktop()
{
    juce::Desktop& desktop = juce::Desktop::getInstance();
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* found = dynamic_cast<T*>(desktop.getComponent(i)))
            return found;
    return nullptr;
}

// Writes the image as a PNG file, replacing the file.
inline void SavePng(const juce::Image& image, const std::filesystem::path& file)
{
    juce::File target(file.string());
    target.deleteFile();
    juce::FileOutputStream stream(target);
    ASSERT_TRUE(stream.openedOk()) << file;
    juce::PNGImageFormat().writeImageToStream(image, stream);
}

class GalleryTest : public ::testing::Test {
protected:
    GalleryTest();
    ~GalleryTest() override;

    // The shipped list file.
    static std::string PageListFile();
    // The gallery window over the pages, shown on the desktop, the pages drawn through OpenGL when
    // asked (else in software), its preset manager's preference numbers kept in the store when one
    // is given (else in memory); it lives until the next call.
    GalleryView& Open(std::vector<PageEntry> pages, const PageLook& look = {}, bool openGL = false,
                      Tessaro::IPreferences* preferences = nullptr);
    GalleryView& OpenShipped(const PageLook& look = {}, bool openGL = false,
                             Tessaro::IPreferences* preferences = nullptr)
    {
        return Open(LoadPageList(PageListFile()), look, openGL, preferences);
    }
    // Shows the listed page of that title; fails the test when there is none or it did not build.
    void ShowPageTitled(GalleryView& view, const std::string& title);
    // As on any start but the first: the window's preset library holds that the tutorial runners
    // offered their welcome already, so that no welcome popup covers the pages shown after.
    static void HaveBeenWelcomed(GalleryView& view)
    {
        view.GetPresetLibrary().GetPresetManager().SetPreferenceNumber("StartTutoOnLaunch", 0.0);
    }
    // The drag container of the pages' widgets (the page frame's view component), whose child the
    // drag image is while a drag is under way.
    juce::Component& DragImageParent() { return mView->GetPageFrame().GetViewComp(); }
    // The built component of the shown page with that title; fails the test when there is none.
    juce::Component& PageComponent(const std::string& title);
    // The page's component of that title as the widget class it is (std::bad_cast when it is not).
    template <typename Widget>
    Widget& PageWidget(const std::string& title)
    {
        return dynamic_cast<Widget&>(PageComponent(title));
    }
    // The colour constant of the shown page's skin; fails the test when there is none.
    juce::Colour PageColour(const char* constant);
    // A mouse event (the left button unless told) at a point of the component, handed to the peer
    // of the window that shows it, as the display would (JUCE finds the component under the point).
    void Mouse(juce::Component& component, juce::Point<int> at, bool down,
               juce::ModifierKeys button = juce::ModifierKeys::leftButtonModifier);
    // A press and a release at the centre of the component.
    void Click(juce::Component& component);
    // The pointer over `from`, pressed with `buttons` (modifier keys included), moved in `steps`
    // equal moves to `to` and released there.
    void Drag(juce::Component& component, juce::Point<int> from, juce::Point<int> to,
              juce::ModifierKeys buttons = juce::ModifierKeys::leftButtonModifier, int steps = 1);
    // The window's picture: its content painted into an image, or, while its pages are drawn
    // through OpenGL, the display's pixels of it once OpenGL drew the latest frames.
    juce::Image Snapshot();
    // Whether the window's picture holds a pixel of exactly that colour in the area of the component
    // (in its own coordinates).
    bool ShowsColour(const juce::Component& component, juce::Rectangle<int> area, juce::Colour colour);
    // Through OpenGL: true once the page frame's renderer has drawn two more frames (the first may
    // have started before the test's changes), the message loop pumped meanwhile; false after 30 s.
    // In software: true at once.
    bool RenderFrames();
    // The component's pixels as the display shows them, what OpenGL draws included, once they hold
    // more than one colour (a window just shown may not have been painted yet); the null image
    // after 30 s.
    juce::Image ScreenPicture(const juce::Component& component) const;
    // The window's picture as "<name>.png" in $TESSARO_GALLERY_SCREENSHOTS, when it is set.
    void SaveWhenAsked(const std::string& name);

    // The error lines logged: those the capture recorded and those a log view of the shown page
    // ("logger_output", the logger's custom output from its build until TakeBackTheLog) took,
    // but for the animated layouts' resize reports (IsLayoutResizeReport).
    std::vector<std::string> Errors() const;
    // The capture records the log again, in place of a log view of the shown page.
    void TakeBackTheLog() { mLog.Reinstall(); }

    JuceVelmaraLib::DeclarativeUI::Testing::PoseAsStandaloneApplication mStandalone;
    juce::ScopedJuceInitialiser_GUI mJuce;
    Velmara::Testing::LogCapture mLog{
        {"gui", "gallery", "description", "param", "parameters", "common", "replaced", "init"}, "warning"};
    std::unique_ptr<GalleryView> mView;
    juce::int64 mTime = juce::Time::currentTimeMillis();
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
    // A drag image gliding back to its source is a window of its own on the desktop's animator: it
    // goes while the display is still open.
    juce::Desktop::getInstance().getAnimator().cancelAllAnimations(false);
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

inline GalleryView& GalleryTest::Open(std::vector<PageEntry> pages, const PageLook& look, bool openGL,
                                      Tessaro::IPreferences* preferences)
{
    mView.reset();
    // The display's own pointer events would reach the window between the test's events (an earlier
    // test on the same display may have left the pointer anywhere, and one that moves it ends a
    // drag): the pointer waits in the display's far corner, outside the window.
    const juce::Rectangle<int> screen = juce::Desktop::getInstance().getDisplays().getTotalBounds(true);
    juce::Desktop::setMousePosition(screen.getBottomRight() - juce::Point<int>(1, 1));
    Platform::OpenGLChoice drawing;
    drawing.attach = openGL;
    mView = std::make_unique<GalleryView>(std::move(pages), look, drawing, preferences);
    mView->addToDesktop(juce::ComponentPeer::windowHasTitleBar);
    mView->setVisible(true);
    return *mView;
}

inline void GalleryTest::ShowPageTitled(GalleryView& view, const std::string& title)
{
    const std::optional<std::size_t> index = FindPage(view.GetPages(), title);
    ASSERT_TRUE(index) << title;
    view.ShowPage(static_cast<int>(*index));
    ASSERT_TRUE(view.GetPage()->IsBuilt()) << view.GetPage()->GetError();
}

inline void GalleryTest::Mouse(juce::Component& component, juce::Point<int> at, bool down,
                               juce::ModifierKeys button)
{
    juce::ComponentPeer* peer = component.getPeer();
    ASSERT_NE(peer, nullptr) << component.getName() << " shows in no window";
    const juce::Point<float> position = peer->globalToLocal(component.localPointToGlobal(at.toFloat()));
    const juce::ModifierKeys buttons = down ? button : juce::ModifierKeys();
    juce::ModifierKeys::currentModifiers = buttons;
    peer->handleMouseEvent(juce::MouseInputSource::InputSourceType::mouse, position, buttons,
                           juce::MouseInputSource::defaultPressure,
                           juce::MouseInputSource::defaultOrientation, mTime += 20);
}

inline void GalleryTest::Click(juce::Component& component)
{
    const juce::Point<int> centre = component.getLocalBounds().getCentre();
    Mouse(component, centre, false);
    Mouse(component, centre, true);
    Mouse(component, centre, false);
}

inline void GalleryTest::Drag(juce::Component& component, juce::Point<int> from, juce::Point<int> to,
                              juce::ModifierKeys buttons, int steps)
{
    Mouse(component, from, false);
    Mouse(component, from, true, buttons);
    for (int step = 1; step <= steps; ++step)
        Mouse(component, from + (to - from) * step / steps, true, buttons);
    Mouse(component, to, false);
}

inline juce::Component& GalleryTest::PageComponent(const std::string& title)
{
    GalleryPage* page = mView ? mView->GetPage() : nullptr;
    JuceVelmaraLib::DeclarativeUI::SmartComponent* found = page ? page->GetBuilder().FindComponent(title)
                                                                : nullptr;
    if (!found)
        throw std::runtime_error("no component " + title + " on the shown page");
    return *found;
}

inline juce::Colour GalleryTest::PageColour(const char* constant)
{
    const auto colour =
        JuceVelmaraLib::AColour::FindColourConstant(mView->GetPage()->GetBuilder().GetShared(), constant);
    EXPECT_TRUE(colour.has_value()) << constant;
    return colour.value_or(juce::Colours::transparentBlack);
}

inline bool GalleryTest::ShowsColour(const juce::Component& component, juce::Rectangle<int> area,
                                     juce::Colour colour)
{
    const juce::Image shown = Snapshot();
    const juce::Rectangle<int> band =
        mView->getLocalArea(&component, area).getIntersection(shown.getBounds());
    for (int y = band.getY(); y < band.getBottom(); ++y)
        for (int x = band.getX(); x < band.getRight(); ++x)
            if (shown.getPixelAt(x, y) == colour)
                return true;
    return false;
}

inline juce::Image GalleryTest::Snapshot()
{
    if (!mView->GetPageFrame().DrawsThroughOpenGL())
        return mView->createComponentSnapshot(mView->getLocalBounds());
    EXPECT_TRUE(RenderFrames());
    return ScreenPicture(*mView);
}

inline bool GalleryTest::RenderFrames()
{
    JuceVelmaraLib::SmartComponentGLRenderer* renderer = mView->GetPageFrame().GetRenderer();
    if (renderer == nullptr)
        return !mView->GetPageFrame().DrawsThroughOpenGL();
    const std::uint64_t target = renderer->GetFrames() + 2;
    return JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
        if (renderer->GetFrames() >= target)
            return true;
        renderer->GetState().RequestRepaint();
        return false;
    });
}

inline juce::Image GalleryTest::ScreenPicture(const juce::Component& component) const
{
    const JuceVelmaraLib::Testing::ScreenPixels screen;
    juce::Image shown;
    const bool painted = JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
        shown = screen.Grab(component);
        return shown.isValid() && HoldsMoreThanOneColour(shown, 4);
    });
    return painted ? shown : juce::Image();
}

// Whether the line is an animated layout's report of an item it added up while resizing, which it
// logs at error as a diagnostic: "AnimatedLayout.cpp:<line> [ResizeLayout] update width (height) of
// layout <total> by adding component <name>".
inline bool IsLayoutResizeReport(const std::string& line)
{
    static const std::regex report(
        R"(AnimatedLayout\.cpp:[0-9]+ \[ResizeLayout\] update (width|height) of layout -?[0-9]+ by adding component )");
    return std::regex_search(line, report);
}

inline std::vector<std::string> GalleryTest::Errors() const
{
    std::vector<std::string> lines = mLog.Lines();
    if (GalleryPage* page = mView ? mView->GetPage() : nullptr)
        for (const auto& [name, entry] : page->GetBuilder().GetShared().components)
            if (auto* view =
                    dynamic_cast<JuceVelmaraLib::DeclarativeUI::LoggerOutputView*>(entry.component)) {
                view->AppendQueuedLines();
                juce::StringArray shown;
                shown.addLines(view->GetLogText());
                for (const juce::String& line : shown)
                    lines.push_back(line.toStdString());
            }
    std::vector<std::string> errors = Velmara::Testing::ErrorLines(std::move(lines));
    std::erase_if(errors, IsLayoutResizeReport);
    return errors;
}

inline void GalleryTest::SaveWhenAsked(const std::string& name)
{
    const char* folder = std::getenv("TESSARO_GALLERY_SCREENSHOTS");
    if (folder != nullptr && *folder != '\0')
        SavePng(Snapshot(), std::filesystem::path(folder) / (name + ".png"));
}

}  // namespace Velmara::Gallery::Testing
