#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"

#include <juce_opengl/juce_opengl.h>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

OpenGLRenderedSmartComponent::CachedTexture::CachedTexture(OpenGLRenderedSmartComponent& owner)
    : PaintedTexture(
          owner,
          [&owner]() -> RenderThreadLock* {
              OpenGLGraphicalUtility* state = owner.GetRenderState();
              return state != nullptr ? &state->GetMessageLock() : nullptr;
          },
          [&owner] { owner.TriggerOpenGLRepaint(); })
{}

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
    if (juce::MessageManager::existsAndIsCurrentThread())
        SetCachedTexture(nullptr);
    else
        RemoveCachedImageLater();
    SmartComponent::OnOpenGLContextClosing();
}

void OpenGLRenderedSmartComponent::RemoveCachedImageLater()
{
    // The texture is no longer drawn; the cached image, whose change repaints the component, goes
    // on the message thread (which waits for this one meanwhile, so the weak reference is made
    // safely) unless a new context has installed another texture by then.
    mCachedTexture = nullptr;
    juce::MessageManager::callAsync(
        [component = juce::Component::SafePointer<OpenGLRenderedSmartComponent>(this)] {
            if (component != nullptr && component->mCachedTexture == nullptr)
                component->SetCachedTexture(nullptr);
        });
}

void OpenGLRenderedSmartComponent::RenderOpenGL()
{
    OpenGLGraphicalUtility* state = GetRenderState();
    if (mCachedTexture == nullptr || state == nullptr)
        return;
    OpenGLGraphicalUtility::WithFreshProjection([this] { DrawOpenGLUnderlay(); });
    mCachedTexture->Draw(*state, getWidth(), getHeight());
    OpenGLGraphicalUtility::WithFreshProjection([this] { DrawOpenGLOverlay(); });
}

}  // namespace Velmara::JuceVelmaraLib
