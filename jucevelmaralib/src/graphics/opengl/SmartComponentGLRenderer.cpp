#include "jucevelmaralib/src/graphics/opengl/SmartComponentGLRenderer.h"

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
    mState.SetViewRenderer([this] { DrawFrame(false); });
}

SmartComponentGLRenderer::~SmartComponentGLRenderer()
{
    Detach();
}

void SmartComponentGLRenderer::Attach(bool paintComponents)
{
    const bool layered = paintComponents && &mRoot != &mTarget;
    mContext.setComponentPaintingEnabled(paintComponents && !layered);
    if (layered)
        InstallSoftwareLayer();
    mState.SetContext(&mContext);
    mStartTime = juce::Time::getMillisecondCounterHiRes();
    mContext.attachTo(mTarget);
}

void SmartComponentGLRenderer::Detach()
{
    if (!mContext.isAttached())
        return;
    // The render thread may be waiting for the message thread, which is about to wait for it.
    {
        const RenderThreadLock::Lent lent(mState.GetMessageLock());
        mContext.detach();
    }
    stopTimer();
    mState.SetContext(nullptr);
    RemoveSoftwareLayer();
}

void SmartComponentGLRenderer::InstallSoftwareLayer()
{
    const auto lockOf = [this] { return &mState.GetMessageLock(); };
    auto layer = std::make_unique<PaintedTexture>(
        mRoot, lockOf, [this] { ScheduleFrame(); }, true);
    mSoftwareLayer = layer.get();
    mTargetLayer = std::make_unique<PaintedTexture>(mTarget, lockOf);
    // JUCE repaints the root when its cached image changes, here and on removal.
    mRoot.setCachedComponentImage(layer.release());
}

void SmartComponentGLRenderer::RemoveSoftwareLayer()
{
    if (mSoftwareLayer == nullptr)
        return;
    mSoftwareLayer = nullptr;
    mRoot.setCachedComponentImage(nullptr);
    mTargetLayer.reset();
}

void SmartComponentGLRenderer::ScheduleFrame()
{
    // The layer repaints itself on the render thread too, within the frame being drawn.
    if (!juce::MessageManager::existsAndIsCurrentThread())
        return;
    mRepaintsPending = true;
    if (isTimerRunning())
        return;
    const double wait = mLastFrameAt + kFrameIntervalMs - juce::Time::getMillisecondCounterHiRes();
    if (wait <= 0.0)
        mContext.triggerRepaint();
    else
        startTimer(static_cast<int>(std::ceil(wait)));
}

void SmartComponentGLRenderer::timerCallback()
{
    stopTimer();
    mContext.triggerRepaint();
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
    // With the layers no frame is drawn while the message thread waits on this one (detaching,
    // borrowing the context), as JUCE's component painting would not: the window keeps its picture.
    const bool layered = mSoftwareLayer != nullptr;
    if (!lock.IsLocked() || (layered && lock.IsLent()) || (mFrameGate && !mFrameGate())) {
        if (layered)
            ShowPicture();
        return;
    }
    mState.SetRenderScale(static_cast<float>(mContext.getRenderingScale()));
    mState.SetTime(static_cast<float>((juce::Time::getMillisecondCounterHiRes() - mStartTime) / 1000.0));
    mLastFrameAt = juce::Time::getMillisecondCounterHiRes();
    if (mBeforeFrame)
        mBeforeFrame();
    if (mSoftwareLayer != nullptr)
        DrawLayeredFrame();
    else
        DrawFrame(true);
    mState.PrepareCaptureImage();
    mState.ReadPixelsIntoCapture();
    if (mAfterFrame)
        mAfterFrame();
}

void SmartComponentGLRenderer::DrawFrame(bool withSoftwarePainting)
{
    mState.SetCurrentTransform({});
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    mState.PushClip(mRoot.getLocalBounds());
    mState.ApplyClip();
    if (withSoftwarePainting && mSoftwareLayer != nullptr) {
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        mSoftwareLayer->Draw(mState, mRoot.getWidth(), mRoot.getHeight());
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    mRoot.RenderOpenGLChildren({0, 0});
    mState.PopClip();
}

void SmartComponentGLRenderer::DrawLayeredFrame()
{
    const bool requested = mState.TakeWholeFrameRequest();
    // A frame no repaint of the tree asked for may show anything anew: it composes everything.
    bool whole = !mRepaintsPending.exchange(false) || requested;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int width = viewport[2];
    const int height = viewport[3];
    GLint window = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &window);
    const bool kept = mPicture != nullptr && mPicture->getWidth() == width && mPicture->getHeight() == height;
    const bool picture = EnsurePicture(width, height);
    whole = whole || !kept;
    juce::RectangleList<int> areas(mRoot.getLocalBounds());
    if (whole) {
        mTargetLayer->invalidateAll();
    } else {
        areas = mSoftwareLayer->GetDirtyRegion();
        areas.clipTo(mRoot.getLocalBounds());
        areas.consolidate();
    }
    // Without a picture to keep, everything goes straight into the window.
    if (picture)
        glBindFramebuffer(GL_FRAMEBUFFER, mPicture->getFrameBufferID());
    for (const juce::Rectangle<int>& area : areas)
        ComposeArea(area);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(window));
    glViewport(0, 0, width, height);
    if (picture)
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
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    mTargetLayer->Draw(mState, width, height);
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
    if (mTargetLayer != nullptr)
        mTargetLayer->releaseResources();
    if (mSoftwareLayer != nullptr)
        mSoftwareLayer->releaseResources();
    mRoot.OnOpenGLContextClosing();
    mState.ReleasePrograms();
    if (mOnClosing)
        mOnClosing();
}

}  // namespace Velmara::JuceVelmaraLib
