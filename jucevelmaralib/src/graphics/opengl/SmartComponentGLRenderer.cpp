/*
 * Renders a component tree with OpenGL on JUCE's render thread and, when a software layer is
 * installed, composes both into a kept picture that is redrawn only where something changed.
 * Repaints on the message thread set a flag and start a one-shot timer, whose callback triggers
 * the frame. The frame takes the message lock and asks the gate, then draws, either straight into
 * the bound frame buffer or area by area into the picture, which is copied to the window. The lock
 * guards the list of OpenGL areas, while the flag, the frame time and the counters are atomics.
 * The layer must be installed before the context attaches and removed only after it has detached.
 */
#include "jucevelmaralib/src/graphics/opengl/SmartComponentGLRenderer.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

// The size of the bound frame buffer's viewport.
juce::Rectangle<int> ViewportSize()
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    return {viewport[2], viewport[3]};
}

}  // namespace

SmartComponentGLRenderer::SmartComponentGLRenderer(DeclarativeUI::SmartComponent& root)
    : SmartComponentGLRenderer(root, root)
{}

SmartComponentGLRenderer::SmartComponentGLRenderer(DeclarativeUI::SmartComponent& root,
                                                   juce::Component& target)
    : mRoot(root), mTarget(target)
{
    mState.SetTargetComponent(&root);
    mContext.setRenderer(this);
    mContext.setContinuousRepainting(false);
    // The even-odd fills draw through the stencil buffer, which JUCE's default format leaves out.
    juce::OpenGLPixelFormat format;
    format.stencilBufferBits = 8;
    mContext.setPixelFormat(format);
    mState.SetViewRenderer([this] { DrawFrame(); });
}

SmartComponentGLRenderer::~SmartComponentGLRenderer()
{
    Detach();
}

void SmartComponentGLRenderer::Attach(bool paintComponents)
{
    mContext.setComponentPaintingEnabled(paintComponents);
    // The context puts a cached image of its own on the target, so the layer can only sit on a
    // root that is a separate component.
    if (paintComponents && &mRoot != &mTarget)
        InstallSoftwareLayer();
    // The render thread may begin as soon as the context attaches, so the layer, the state's
    // context and the start time are all in place before that.
    mState.SetContext(&mContext);
    mStartTime = juce::Time::getMillisecondCounterHiRes();
    mContext.attachTo(mTarget);
}

void SmartComponentGLRenderer::Detach()
{
    if (mContext.isAttached()) {
        // The render thread may be waiting for the message thread, which is about to wait for it.
        const RenderThreadLock::Lent lent(mState.GetMessageLock());
        mContext.detach();
    }
    stopTimer();
    mState.SetContext(nullptr);
    // Also when the context went already: the root's layer calls into this renderer.
    RemoveSoftwareLayer();
}

void SmartComponentGLRenderer::InstallSoftwareLayer()
{
    auto layer = std::make_unique<PaintedTexture>(
        mRoot, [this] { return &mState.GetMessageLock(); }, [this] { ScheduleFrame(); }, true);
    mSoftwareLayer = layer.get();
    mState.SetOpenGLRepaintHandler(
        [this](const juce::Component& component) { return ScheduleOpenGLArea(component); });
    // JUCE repaints the root when its cached image changes, here and on removal.
    mRoot.setCachedComponentImage(layer.release());
}

void SmartComponentGLRenderer::ScheduleFrame()
{
    // Set before the early return, so a request made while the timer runs or on the render thread
    // is still seen by the next frame.
    mRepaintsPending = true;
    // The layer invalidates itself on the render thread too, within the frame being drawn.
    if (!juce::MessageManager::existsAndIsCurrentThread() || isTimerRunning())
        return;
    // With the last frame at 1000 ms and the time now 1015 ms, the wait is 1000 + 40 - 1015 = 25
    // ms. At 1100 ms it would be -60, which the next line raises to the shortest timer of 1 ms.
    const double wait = mLastFrameAt + kFrameIntervalMs - juce::Time::getMillisecondCounterHiRes();
    startTimer(std::max(1, static_cast<int>(std::ceil(wait))));
}

bool SmartComponentGLRenderer::ScheduleOpenGLArea(const juce::Component& component)
{
    // A component is not its own parent, so the root itself gets false here, as does any component
    // outside its tree.
    if (mSoftwareLayer == nullptr || !mRoot.isParentOf(&component))
        return false;
    mOpenGLAreas.add(mRoot.getLocalArea(&component, component.getLocalBounds()));
    ScheduleFrame();
    return true;
}

void SmartComponentGLRenderer::timerCallback()
{
    // Stopping makes the timer fire once per request, and lets the next repaint start it again,
    // since ScheduleFrame returns early while it runs.
    stopTimer();
    mContext.triggerRepaint();
}

void SmartComponentGLRenderer::RemoveSoftwareLayer()
{
    if (mSoftwareLayer == nullptr)
        return;
    // The pointer and the handler go first, because taking the cached image off the root destroys
    // the layer they depend on.
    mSoftwareLayer = nullptr;
    mState.SetOpenGLRepaintHandler({});
    mOpenGLAreas.clear();
    mRoot.setCachedComponentImage(nullptr);
}

void SmartComponentGLRenderer::newOpenGLContextCreated()
{
    mBackBufferLost = true;
    // A new context's viewport is its drawable's size.
    mWindowSize = ViewportSize();
    // Emptied for each new context, so that without a layer, or with presenting switched off, it
    // stays unloaded and JUCE goes on swapping.
    mSubBufferCopy = {};
    if (mSoftwareLayer != nullptr && mPresentsAllowed && !mSubBufferCopy.Load()) {
        static std::atomic<bool> logged{false};
        if (!logged.exchange(true))
            LOG_NOTICE("gui",
                       "GLX_MESA_copy_sub_buffer missing: every OpenGL frame goes to the window whole");
    }
    mContext.setFramesPresentedByRenderer(mSubBufferCopy.IsLoaded());
    const RenderThreadLock::Scoped lock(mState.GetMessageLock());
    if (!lock.IsLocked())
        return;
    mRoot.OnOpenGLContextCreated();
    if (mOnCreated)
        mOnCreated();
}

void SmartComponentGLRenderer::renderOpenGL()
{
    // What JUCE read for this frame: only this thread changes it while the context lives.
    const bool presenting = mContext.areFramesPresentedByRenderer();
    const RenderThreadLock::Scoped lock(mState.GetMessageLock());
    if (!lock.IsLocked() || (mFrameGate && !mFrameGate())) {
        // JUCE swaps all the same: the window keeps the last picture. Without a swap it keeps
        // it anyway.
        if (!presenting)
            ShowPicture();
        return;
    }
    // A change made here counts from the next frame; this one is finished in the mode that JUCE
    // read for it.
    ChoosePresentation(presenting);
    FollowWindowSize();
    mState.SetRenderScale(static_cast<float>(mContext.getRenderingScale()));
    mState.SetTime(static_cast<float>((juce::Time::getMillisecondCounterHiRes() - mStartTime) / 1000.0));
    if (mBeforeFrame)
        mBeforeFrame();
    // Taken before the drawing, so the interval between frames runs from start to start and does
    // not grow by the time a frame takes.
    mLastFrameAt = juce::Time::getMillisecondCounterHiRes();
    if (mSoftwareLayer != nullptr)
        DrawLayeredFrame(presenting);
    else
        DrawFrame();
    ++mFrames;
    mState.PrepareCaptureImage();
    mState.ReadPixelsIntoCapture();
    if (mAfterFrame)
        mAfterFrame();
}

void SmartComponentGLRenderer::FollowWindowSize()
{
    const juce::Rectangle<int> size = ViewportSize();
    if (size != mWindowSize) {
        // The swap leaves the back buffer undefined, so the flag makes a frame that the renderer
        // presents itself show the whole picture.
        mContext.swapBuffers();
        mBackBufferLost = true;
    }
    mWindowSize = size;
}

void SmartComponentGLRenderer::DrawFrame()
{
    mState.SetCurrentTransform({});
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    mState.PushClip(mRoot.getLocalBounds());
    mState.ApplyClip();
    glEnable(GL_BLEND);
    // Colours blend by the source's alpha, while the alpha channel gathers coverage: 0.5 drawn
    // over 0.5 gives 0.5 * (1 - 0.5) + 0.5 = 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    mRoot.RenderOpenGLChildren({0, 0});
    mState.PopClip();
}

void SmartComponentGLRenderer::DrawLayeredFrame(bool presenting)
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    GLint window = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    // Must be worked out before EnsurePicture, which may replace the picture with an empty one of
    // the right size. Such a picture has nothing to keep and needs a whole composition.
    const bool kept = mPicture != nullptr && mPicture->getWidth() == width && mPicture->getHeight() == height;
    // Both taken, so that neither carries over to the next frame.
    const bool requested = mState.TakeWholeFrameRequest();
    // Cleared before the layer is drawn: if the layer invalidates itself during this frame, the
    // flag is set again and the next frame counts as repainted.
    const bool repainted = mRepaintsPending.exchange(false);
    const bool exposed = mContext.takeWindowExposure();
    // Without a picture to keep, everything goes straight into the window.
    const bool picture = EnsurePicture(width, height);
    const bool whole = requested || !kept || !picture;
    juce::RectangleList<int> areas(mRoot.getLocalBounds());
    if (!whole && repainted) {
        areas = mSoftwareLayer->GetDirtyRegion();
        areas.add(mOpenGLAreas);
        areas.clipTo(mRoot.getLocalBounds());
        // Each rectangle runs the tree's whole OpenGL pass under its clip, so merging neighbours
        // saves passes.
        areas.consolidate();
    } else if (!whole) {
        // Nothing of the root changed since the last frame (JUCE's for the target's own painting
        // or after an exposure, one another caller triggered): the kept picture alone.
        areas.clear();
    }
    // Emptied after a whole composition too, since that has covered these areas already.
    mOpenGLAreas.clear();
    if (picture)
        glBindFramebuffer(GL_FRAMEBUFFER, mPicture->getFrameBufferID());
    for (const juce::Rectangle<int>& area : areas) {
        ComposeArea(area);
        mComposedArea += static_cast<std::uint64_t>(area.getWidth()) *
                         static_cast<std::uint64_t>(area.getHeight());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    // ShowPicture and PresentFrame both read the window's size from the viewport, so it has to be
    // back in place before either runs.
    glViewport(0, 0, width, height);
    if (!presenting) {
        ShowPicture();
        mBackBufferLost = true;
        return;
    }
    // A frame for anything but the root's repaints may follow an exposure or a swap: all of it.
    PresentFrame(areas, whole || !repainted || exposed || mBackBufferLost, picture);
}

void SmartComponentGLRenderer::PresentFrame(const juce::RectangleList<int>& areas, bool all, bool picture)
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const juce::Rectangle<int> window(viewport[2], viewport[3]);
    std::vector<juce::Rectangle<int>> shown;
    // Areas are flipped to y up and then scaled. With a root 100 high and a scale of 2, an area at
    // y 10 with height 20 moves to y 70 and becomes rows 140 to 180. Rounding outwards keeps edge
    // pixels at fractional scales: 1.5 to 3 becomes 1 to 3.
    const float scale = static_cast<float>(mContext.getRenderingScale());
    if (all)
        shown.push_back(window);
    else
        for (const juce::Rectangle<int>& area : areas)
            shown.push_back((area.withY(mRoot.getHeight() - area.getBottom()).toFloat() * scale)
                                .getSmallestIntegerContainer()
                                .getIntersection(window));
    // Without a picture the composition went into the window's back buffer already.
    if (picture)
        CopyPictureAreas(shown);
    // Reads from the back buffer, so the picture must have been copied there first.
    mSubBufferCopy.Show(shown);
    for (const juce::Rectangle<int>& area : shown)
        mPresentedArea += static_cast<std::uint64_t>(area.getWidth()) *
                          static_cast<std::uint64_t>(area.getHeight());
    ++mPresentedFrames;
    if (all)
        ++mWholePresentedFrames;
    // The back buffer now matches the picture everywhere: either all of it was just copied, or it
    // was intact before and the changed areas were brought up to date.
    mBackBufferLost = false;
}

void SmartComponentGLRenderer::CopyPictureAreas(const std::vector<juce::Rectangle<int>>& areas)
{
    GLint window = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    // Only the read binding changes; the window's frame buffer stays bound for drawing and
    // receives the blit.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mPicture->getFrameBufferID());
    // A scissor left over from the composition would cut the blit's destination.
    glDisable(GL_SCISSOR_TEST);
    for (const juce::Rectangle<int>& area : areas)
        glBlitFramebuffer(area.getX(), area.getY(), area.getRight(), area.getBottom(), area.getX(),
                          area.getY(), area.getRight(), area.getBottom(), GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
}

void SmartComponentGLRenderer::ChoosePresentation(bool presenting)
{
    const bool wanted = mSubBufferCopy.IsLoaded() && !(mTargetPaintsOver && mTargetPaintsOver());
    // Without this return every frame would trigger another one.
    if (wanted == presenting)
        return;
    mContext.setFramesPresentedByRenderer(wanted);
    mContext.triggerRepaint();
}

void SmartComponentGLRenderer::ShowPicture()
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (mPicture != nullptr && mPicture->getWidth() == viewport[2] && mPicture->getHeight() == viewport[3])
        CopyPictureAreas({juce::Rectangle<int>(viewport[2], viewport[3])});
}

void SmartComponentGLRenderer::ComposeArea(juce::Rectangle<int> area)
{
    const int width = mRoot.getWidth();
    const int height = mRoot.getHeight();
    mState.SetCurrentTransform({});
    mState.PushClip(mRoot.getLocalBounds());
    // The clip counts y from the bottom: in a root 100 high, an area at y 10 with height 20 has
    // its bottom at 30 and is clipped at y 70.
    mState.RestrictClip(area.withY(height - area.getBottom()));
    // Applied ahead of the clear, which must leave the kept picture outside the area as it is.
    mState.ApplyClip();
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    mSoftwareLayer->Draw(mState, width, height);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    mRoot.RenderOpenGLChildren({0, 0});
    mState.PopClip();
}

bool SmartComponentGLRenderer::EnsurePicture(int width, int height)
{
    if (mPicture != nullptr && mPicture->getWidth() == width && mPicture->getHeight() == height)
        return true;
    mPictureStencil.Release();
    mPicture = std::make_unique<juce::OpenGLFrameBuffer>();
    juce::OpenGLContext* context = juce::OpenGLContext::getCurrentContext();
    // JUCE loads glBlitFramebuffer at run time, so it can be null, and without it the picture
    // could not reach the window. After any failure no picture remains: the frame is composed
    // whole into the window's buffer, and the next one tries again.
    if (context != nullptr && width > 0 && height > 0 && glBlitFramebuffer != nullptr &&
        OpenGLGraphicalUtility::InitialiseFrameBuffer(*mPicture, *context, width, height) &&
        mPictureStencil.Attach(*mPicture))
        return true;
    mPicture.reset();
    return false;
}

void SmartComponentGLRenderer::openGLContextClosing()
{
    // OpenGL objects have to be freed while their context still exists. The layer gives up its
    // resources but stays installed on the root, and the picture is made anew, and so composed
    // whole, by the next context's first layered frame.
    mPictureStencil.Release();
    if (mPicture != nullptr) {
        mPicture->release();
        mPicture.reset();
    }
    if (mSoftwareLayer != nullptr)
        mSoftwareLayer->releaseResources();
    mRoot.OnOpenGLContextClosing();
    mState.ReleasePrograms();
    if (mOnClosing)
        mOnClosing();
}

}  // namespace Velmara::JuceVelmaraLib
