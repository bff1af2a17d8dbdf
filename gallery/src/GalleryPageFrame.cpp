/*
 * Shows one page at a time inside a view that stays put while the page moves within it. An empty
 * component takes the page's size, which gives the viewport its scroll range, and a change of the
 * visible area comes back as a new page position. Showing a page first releases the one before it,
 * as the destructor does, so a page leaves without the frame's listener on it.
 */
#include "gallery/src/GalleryPageFrame.h"

#include "jucevelmaralib/src/RootView/ViewOpenGL.h"
#include "jucevelmaralib/src/graphics/opengl/SmartComponentGLRenderer.h"

#include <memory>

namespace Velmara::Gallery {

GalleryPageFrame::GalleryPageFrame(bool openGL)
{
    mSpace.setInterceptsMouseClicks(false, false);
    setViewedComponent(&mSpace, false);
    addAndMakeVisible(mView);
    if (openGL) {
        auto attachment = std::make_unique<JuceVelmaraLib::DeclarativeUI::ViewOpenGLAttachment>();
        // The raw pointer is taken before the move below hands the attachment to the view
        // component.
        mOpenGL = attachment.get();
        mViewComp.SetOpenGLAttachment(std::move(attachment));
    }
    mViewComp.AttachToBaseView(&mView);
    mViewComp.AttachToView();
}

GalleryPageFrame::~GalleryPageFrame()
{
    ReleasePage();
    // mSpace is a member and dies before the Viewport base, so the base lets go of it here.
    setViewedComponent(nullptr, false);
}

void GalleryPageFrame::ShowPage(JuceVelmaraLib::DeclarativeUI::SmartComponent* page)
{
    ReleasePage();
    mPage = page;
    if (mPage != nullptr) {
        mViewComp.addAndMakeVisible(*mPage);
        mPage->addComponentListener(&mPageSize);
        // A page built after the context's creation gets its OpenGL resources now; one built before
        // gets them with the view's tree when the context comes.
        mViewComp.RunWithOpenGLContextCurrent([page] { page->OnOpenGLContextCreated(); });
    }
    PageResized();
    // A page as large as the last one may leave the visible area unchanged, so the new page is
    // placed explicitly.
    visibleAreaChanged(getViewArea());
}

void GalleryPageFrame::ReleasePage()
{
    if (mPage == nullptr)
        return;
    mViewComp.RunWithOpenGLContextCurrent([page = mPage] { page->OnOpenGLContextClosing(); });
    mPage->removeComponentListener(&mPageSize);
    mViewComp.removeChildComponent(mPage);
    mPage = nullptr;
    // A page may have paused the view's OpenGL frames: the next one starts with them running.
    mViewComp.SetRenderingEnabled(true);
}

void GalleryPageFrame::PageResized()
{
    mSpace.setSize(mPage != nullptr ? mPage->getWidth() : 0, mPage != nullptr ? mPage->getHeight() : 0);
}

void GalleryPageFrame::SetBackground(juce::Colour colour)
{
    mViewComp.SetFillColour(colour);
}

const JuceVelmaraLib::IScaleProvider* GalleryPageFrame::GetViewScale() const
{
    return mViewComp.GetScaleProvider();
}

JuceVelmaraLib::SmartComponentGLRenderer* GalleryPageFrame::GetRenderer() const
{
    return mOpenGL != nullptr ? mOpenGL->GetRenderer() : nullptr;
}

bool GalleryPageFrame::DrawsThroughOpenGL() const
{
    return GetRenderer() != nullptr;
}

void GalleryPageFrame::visibleAreaChanged(const juce::Rectangle<int>& area)
{
    // The full area inside the scroll bars, since the given area shrinks with a page smaller than
    // the frame.
    const juce::Rectangle<int> shown(getMaximumVisibleWidth(), getMaximumVisibleHeight());
    mView.setBounds(shown);
    mViewComp.setBounds(shown);
    // Scrolled to (0, 300), the page's top left goes to (0, -300) in the view.
    if (mPage != nullptr)
        mPage->setTopLeftPosition(-area.getPosition());
}

}  // namespace Velmara::Gallery
