#include "jucevelmaralib/src/graphics/opengl/SmartComponentGLRenderer.h"

#include <algorithm>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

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
    mState.SetViewRenderer([this] { DrawFrame(); });
}

SmartComponentGLRenderer::~SmartComponentGLRenderer()
{
    Detach();
}

void SmartComponentGLRenderer::Attach(bool paintComponents)
{
    mContext.setComponentPaintingEnabled(paintComponents);
    if (paintComponents && &mRoot != &mTarget)
        InstallSoftwareLayer();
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
    // JUCE repaints the root when its cached image changes, here and on removal.
    mRoot.setCachedComponentImage(layer.release());
}

void SmartComponentGLRenderer::ScheduleFrame()
{
    mRepaintsPending = true;
    // The layer invalidates itself on the render thread too, within the frame being drawn.
    if (!juce::MessageManager::existsAndIsCurrentThread() || isTimerRunning())
        return;
    const double wait = mLastFrameAt + kFrameIntervalMs - juce::Time::getMillisecondCounterHiRes();
    startTimer(std::max(1, static_cast<int>(std::ceil(wait))));
}

void SmartComponentGLRenderer::timerCallback()
{
    stopTimer();
    mContext.triggerRepaint();
}

void SmartComponentGLRenderer::RemoveSoftwareLayer()
{
    if (mSoftwareLayer == nullptr)
        return;
    mSoftwareLayer = nullptr;
    mRoot.setCachedComponentImage(nullptr);
}

void SmartComponentGLRenderer::newOpenGLContextCreated()
{
    const RenderThreadLock::Scoped lock(mState.GetMessageLock());
    if (!lock.IsLocked())
        return;
    mRoot.OnOpenGLContextCreated();
    if (mOnCreated)
        mOnCreated();
}

void SmartComponentGLRenderer::renderOpenGL()
{
    const RenderThreadLock::Scoped lock(mState.GetMessageLock());
    if (!lock.IsLocked() || (mFrameGate && !mFrameGate())) {
        // JUCE swaps all the same: the window keeps the last picture.
        ShowPicture();
        return;
    }
    mState.SetRenderScale(static_cast<float>(mContext.getRenderingScale()));
    mState.SetTime(static_cast<float>((juce::Time::getMillisecondCounterHiRes() - mStartTime) / 1000.0));
    if (mBeforeFrame)
        mBeforeFrame();
    mLastFrameAt = juce::Time::getMillisecondCounterHiRes();
    if (mSoftwareLayer != nullptr)
        DrawLayeredFrame();
    else
        DrawFrame();
    ++mFrames;
    mState.PrepareCaptureImage();
    mState.ReadPixelsIntoCapture();
    if (mAfterFrame)
        mAfterFrame();
}

void SmartComponentGLRenderer::DrawFrame()
{
    mState.SetCurrentTransform({});
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    mState.PushClip(mRoot.getLocalBounds());
    mState.ApplyClip();
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    mRoot.RenderOpenGLChildren({0, 0});
    mState.PopClip();
}

void SmartComponentGLRenderer::DrawLayeredFrame()
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    GLint window = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    const bool kept = mPicture != nullptr && mPicture->getWidth() == width && mPicture->getHeight() == height;
    // Both taken, so that neither carries over to the next frame.
    const bool requested = mState.TakeWholeFrameRequest();
    const bool repainted = mRepaintsPending.exchange(false);
    // Without a picture to keep, everything goes straight into the window.
    const bool picture = EnsurePicture(width, height);
    const bool whole = requested || !kept || !picture;
    juce::RectangleList<int> areas(mRoot.getLocalBounds());
    if (!whole && repainted) {
        areas = mSoftwareLayer->GetDirtyRegion();
        areas.clipTo(mRoot.getLocalBounds());
        areas.consolidate();
    } else if (!whole) {
        // Nothing of the root changed since the last frame (JUCE's for the target's own painting
        // or after an exposure, one another caller triggered): the kept picture alone.
        areas.clear();
    }
    if (picture)
        glBindFramebuffer(GL_FRAMEBUFFER, mPicture->getFrameBufferID());
    for (const juce::Rectangle<int>& area : areas) {
        ComposeArea(area);
        mComposedArea += static_cast<std::uint64_t>(area.getWidth()) *
                         static_cast<std::uint64_t>(area.getHeight());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    glViewport(0, 0, width, height);
    ShowPicture();
}

void SmartComponentGLRenderer::ShowPicture()
{
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (mPicture == nullptr || mPicture->getWidth() != viewport[2] || mPicture->getHeight() != viewport[3])
        return;
    GLint window = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, mPicture->getFrameBufferID());
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, viewport[2], viewport[3], 0, 0, viewport[2], viewport[3], GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
}

void SmartComponentGLRenderer::ComposeArea(juce::Rectangle<int> area)
{
    const int width = mRoot.getWidth();
    const int height = mRoot.getHeight();
    mState.SetCurrentTransform({});
    mState.PushClip(mRoot.getLocalBounds());
    mState.RestrictClip(area.withY(height - area.getBottom()));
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
    mPicture = std::make_unique<juce::OpenGLFrameBuffer>();
    juce::OpenGLContext* context = juce::OpenGLContext::getCurrentContext();
    if (context != nullptr && width > 0 && height > 0 && glBlitFramebuffer != nullptr &&
        OpenGLGraphicalUtility::InitialiseFrameBuffer(*mPicture, *context, width, height))
        return true;
    mPicture.reset();
    return false;
}

void SmartComponentGLRenderer::openGLContextClosing()
{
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
