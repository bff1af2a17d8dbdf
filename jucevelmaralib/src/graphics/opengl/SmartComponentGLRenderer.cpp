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
    mState.SetViewRenderer([this] { DrawFrame(false); });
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
    if (!mContext.isAttached())
        return;
    // The render thread may be waiting for the message thread, which is about to wait for it.
    {
        const RenderThreadLock::Lent lent(mState.GetMessageLock());
        mContext.detach();
    }
    mState.SetContext(nullptr);
    RemoveSoftwareLayer();
}

void SmartComponentGLRenderer::InstallSoftwareLayer()
{
    auto layer = std::make_unique<PaintedTexture>(mRoot, [this] { return &mState.GetMessageLock(); });
    mSoftwareLayer = layer.get();
    // JUCE repaints the root when its cached image changes, here and on removal.
    mRoot.setCachedComponentImage(layer.release());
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
    if (!lock.IsLocked() || (mFrameGate && !mFrameGate()))
        return;
    mState.SetRenderScale(static_cast<float>(mContext.getRenderingScale()));
    mState.SetTime(static_cast<float>((juce::Time::getMillisecondCounterHiRes() - mStartTime) / 1000.0));
    if (mBeforeFrame)
        mBeforeFrame();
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

void SmartComponentGLRenderer::openGLContextClosing()
{
    if (mSoftwareLayer != nullptr)
        mSoftwareLayer->releaseResources();
    mRoot.OnOpenGLContextClosing();
    mState.ReleasePrograms();
    if (mOnClosing)
        mOnClosing();
}

}  // namespace Velmara::JuceVelmaraLib
