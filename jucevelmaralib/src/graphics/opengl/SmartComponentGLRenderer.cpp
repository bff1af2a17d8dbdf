#include "jucevelmaralib/src/graphics/opengl/SmartComponentGLRenderer.h"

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
    mState.SetContext(nullptr);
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
    if (!lock.IsLocked() || (mFrameGate && !mFrameGate()))
        return;
    mState.SetRenderScale(static_cast<float>(mContext.getRenderingScale()));
    mState.SetTime(static_cast<float>((juce::Time::getMillisecondCounterHiRes() - mStartTime) / 1000.0));
    if (mBeforeFrame)
        mBeforeFrame();
    DrawFrame();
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
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    mState.PushClip(mRoot.getLocalBounds());
    mState.ApplyClip();
    mRoot.RenderOpenGLChildren({0, 0});
    mState.PopClip();
}

void SmartComponentGLRenderer::openGLContextClosing()
{
    mRoot.OnOpenGLContextClosing();
    mState.ReleasePrograms();
    if (mOnClosing)
        mOnClosing();
}

}  // namespace Velmara::JuceVelmaraLib
