#pragma once

#include "gallery/src/GalleryPageView.h"
#include "jucevelmaralib/src/RootView/ViewComp.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace Velmara::JuceVelmaraLib {
class IScaleProvider;
class SmartComponentGLRenderer;
namespace DeclarativeUI {
class ViewOpenGLAttachment;
}
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::Gallery {

// The scrolling area of the shown page. The page lives in a view (a BaseView with its ViewComp,
// as the control center's window has) of the visible area's size, over the viewport's own
// content, which only stands in for the page's size: scrolling moves the page inside the view.
// With OpenGL the view's context (ViewOpenGLAttachment) therefore covers only what shows, and the
// page's OpenGL-rendered widgets draw through it. Wheel moves over the page reach the viewport.
// A rebuild the page asks its view for (GalleryPageView) goes to SetRebuild's callback. The space
// scrolled follows every size the page takes.
class GalleryPageFrame : public juce::Viewport {
public:
    // With openGL, the view attaches an OpenGL context once it is on the screen.
    explicit GalleryPageFrame(bool openGL);
    ~GalleryPageFrame() override;

    // Shows the page's root (not owned; null shows none) in place of the page shown before, which
    // frees its OpenGL resources first. The page's widgets draw their OpenGL parts only when built
    // over GetViewScale.
    void ShowPage(JuceVelmaraLib::DeclarativeUI::SmartComponent* page);
    // Follows a new size of the shown page.
    void PageResized();
    // Sets the background around a page smaller than the area.
    void SetBackground(juce::Colour colour);
    // What a page's root is built over: its widgets reach the view's OpenGL render state through it.
    const JuceVelmaraLib::IScaleProvider* GetViewScale() const;

    // Whether the view draws through OpenGL: false from the start without it, and once the context
    // turned out unusable.
    bool DrawsThroughOpenGL() const;
    // The view's renderer while it draws through OpenGL, else null.
    JuceVelmaraLib::SmartComponentGLRenderer* GetRenderer() const;
    JuceVelmaraLib::DeclarativeUI::ViewComp& GetViewComp() { return mViewComp; }
    // Called when the shown page asked for a rebuild, once its delay passed.
    void SetRebuild(std::function<void()> rebuild) { mView.onRebuild = std::move(rebuild); }

    void visibleAreaChanged(const juce::Rectangle<int>& area) override;

private:
    void ReleasePage();
    // The page resized itself (a window resizer button, an adapting layout): the scrolled space follows.
    struct PageSizeListener : juce::ComponentListener {
        explicit PageSizeListener(GalleryPageFrame& owner) : frame(owner) {}
        void componentMovedOrResized(juce::Component&, bool, bool resized) override
        {
            if (resized)
                frame.PageResized();
        }
        GalleryPageFrame& frame;
    };

    GalleryPageView mView;
    JuceVelmaraLib::DeclarativeUI::ViewComp mViewComp{"Gallery Page Frame"};
    // The page's size in the viewport.
    juce::Component mSpace;
    JuceVelmaraLib::DeclarativeUI::SmartComponent* mPage = nullptr;
    PageSizeListener mPageSize{*this};
    // Owned by the view component; null without OpenGL.
    JuceVelmaraLib::DeclarativeUI::ViewOpenGLAttachment* mOpenGL = nullptr;
};

}  // namespace Velmara::Gallery
