#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"

#include <juce_opengl/juce_opengl.h>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

OpenGLRenderedSmartComponent::CachedTexture::CachedTexture(OpenGLRenderedSmartComponent& owner)
    : mOwner(owner)
{}

OpenGLRenderedSmartComponent::CachedTexture::~CachedTexture() = default;

bool OpenGLRenderedSmartComponent::CachedTexture::invalidateAll()
{
    mDirty.clear();
    if (mOwner.getWidth() > 0 && mOwner.getHeight() > 0)
        mDirty.add(mOwner.getLocalBounds());
    mOwner.TriggerOpenGLRepaint();
    return true;
}

bool OpenGLRenderedSmartComponent::CachedTexture::invalidate(const juce::Rectangle<int>& area)
{
    mDirty.add(area);
    mOwner.TriggerOpenGLRepaint();
    return true;
}

void OpenGLRenderedSmartComponent::CachedTexture::releaseResources()
{
    if (mFrameBuffer != nullptr && juce::OpenGLContext::getCurrentContext() != nullptr) {
        mFrameBuffer->release();
        mFrameBuffer.reset();
    }
}

int OpenGLRenderedSmartComponent::CachedTexture::UpdateTexture(float scale)
{
    juce::OpenGLContext* context = juce::OpenGLContext::getCurrentContext();
    if (context == nullptr)
        return -1;
    // The owner's subtree is painted here, on the render thread, while the message thread may
    // change it: hold the message-manager lock as JUCE's own component painting does.
    OpenGLGraphicalUtility* state = mOwner.GetRenderState();
    const RenderThreadLock::Scoped lock(state != nullptr ? state->GetMessageLock() : mOwnLock);
    if (!lock.IsLocked())
        return -1;
    if (mFrameBuffer == nullptr)
        mFrameBuffer = std::make_unique<juce::OpenGLFrameBuffer>();
    const int width = static_cast<int>(static_cast<float>(mOwner.getWidth()) * scale);
    const int height = static_cast<int>(static_cast<float>(mOwner.getHeight()) * scale);
    if (!mFrameBuffer->isValid() || mFrameBuffer->getWidth() != width ||
        mFrameBuffer->getHeight() != height) {
        if (width <= 0 || height <= 0 || !mFrameBuffer->initialise(*context, width, height))
            return -1;
        invalidateAll();
    }
    if (!mDirty.isEmpty())
        PaintDirtyRegion(*context, scale);
    return static_cast<int>(mFrameBuffer->getTextureID());
}

void OpenGLRenderedSmartComponent::CachedTexture::PaintDirtyRegion(juce::OpenGLContext& context, float scale)
{
    juce::RectangleList<int> scaled;
    for (const juce::Rectangle<int>& area : mDirty)
        scaled.add((area.toFloat() * scale).getSmallestIntegerContainer());
    mDirty.clear();

    const int frameHeight = mFrameBuffer->getHeight();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, mFrameBuffer->getFrameBufferID());
    for (const juce::Rectangle<int>& area : scaled) {
        glScissor(area.getX(), frameHeight - area.getY() - area.getHeight(), area.getWidth(),
                  area.getHeight());
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    {
        const std::unique_ptr<juce::LowLevelGraphicsContext> target =
            juce::createOpenGLGraphicsContext(context, *mFrameBuffer);
        if (target == nullptr)
            return;
        target->clipToRectangleList(scaled);
        target->addTransform(juce::AffineTransform::scale(scale));
        juce::Graphics g(*target);
        mOwner.paintEntireComponent(g, false);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

OpenGLRenderedSmartComponent::OpenGLRenderedSmartComponent(const std::string& name) : SmartComponent(name)
{
    SetUsesOpenGL(true);
}

OpenGLGraphicalUtility* OpenGLRenderedSmartComponent::GetRenderState() const
{
    return dynamic_cast<OpenGLGraphicalUtility*>(GetRenderContext());
}

void OpenGLRenderedSmartComponent::SetCachedTexture(CachedTexture* texture)
{
    setCachedComponentImage(texture);
    mCachedTexture = texture;
    if (juce::MessageManager::existsAndIsCurrentThread())
        repaint();
}

void OpenGLRenderedSmartComponent::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    if (mCachedTexture != nullptr)
        mCachedTexture->invalidateAll();
}

void OpenGLRenderedSmartComponent::OnOpenGLContextCreated()
{
    SmartComponent::OnOpenGLContextCreated();
    SetCachedTexture(new CachedTexture(*this));
}

void OpenGLRenderedSmartComponent::OnOpenGLContextClosing()
{
    if (mCachedTexture != nullptr)
        mCachedTexture->releaseResources();
    SetCachedTexture(nullptr);
    SmartComponent::OnOpenGLContextClosing();
}

void OpenGLRenderedSmartComponent::RenderOpenGL()
{
    OpenGLGraphicalUtility* state = GetRenderState();
    if (mCachedTexture == nullptr || state == nullptr)
        return;
    OpenGLGraphicalUtility::WithFreshProjection([this] { DrawOpenGLUnderlay(); });
    glPushAttrib(GL_COLOR_BUFFER_BIT);
    if (const int texture = mCachedTexture->UpdateTexture(state->GetRenderScale()); texture >= 0) {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_BLEND);
        state->ApplyClip();
        state->UseShaderProgram("common/Texture");
        if (IShaderProgram* program = state->GetCurrentProgram())
            program->SetUniform("texture0", 0);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        OpenGLGraphicalUtility::WithFreshProjection([&] {
            OpenGLGraphicalUtility::DrawTexture(static_cast<unsigned>(texture), false,
                                                static_cast<float>(getWidth()),
                                                static_cast<float>(getHeight()), false);
        });
        state->UseShaderProgram(OpenGLGraphicalUtility::kDefaultProgram);
    }
    glPopAttrib();
    OpenGLGraphicalUtility::WithFreshProjection([this] { DrawOpenGLOverlay(); });
}

}  // namespace Velmara::JuceVelmaraLib
