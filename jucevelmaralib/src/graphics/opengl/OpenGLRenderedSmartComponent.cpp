/*
 * Keeps a component's painted content in a texture for as long as its OpenGL context lives, and
 * draws that texture between an underlay and an overlay. Context creation installs the texture and
 * context closing removes it, at once when the calling thread allows it and otherwise through a
 * call posted to the message thread. A change counter shared by both ways lets a posted call see
 * that it is out of date.
 */
#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"

#include <juce_opengl/juce_opengl.h>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

OpenGLRenderedSmartComponent::CachedTexture::CachedTexture(OpenGLRenderedSmartComponent& owner)
    : PaintedTexture(
          owner,
          [&owner]() -> RenderThreadLock* {
              // Looked up at each call, so the texture follows the component's current render
              // state and gets null without one.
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
    // Counting a direct change as well cancels a replacement still waiting in the message queue.
    ++mCachedImageChanges;
    // The component takes ownership and deletes the image it held before, so mCachedTexture is
    // only a view of it.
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
    if (juce::MessageManager::existsAndIsLockedByCurrentThread())
        SetCachedTexture(new CachedTexture(*this));
    else
        ReplaceCachedImageLater(true);
}

void OpenGLRenderedSmartComponent::OnOpenGLContextClosing()
{
    // The GL resources go first, while the context still exists; the texture object itself may be
    // deleted later on the message thread.
    if (mCachedTexture != nullptr)
        mCachedTexture->releaseResources();
    if (juce::MessageManager::existsAndIsCurrentThread())
        SetCachedTexture(nullptr);
    else
        ReplaceCachedImageLater(false);
    SmartComponent::OnOpenGLContextClosing();
}

void OpenGLRenderedSmartComponent::ReplaceCachedImageLater(bool withTexture)
{
    // Nothing is drawn until then. The cached image, whose change repaints the component, changes
    // on the message thread (which waits for this one meanwhile, so the weak reference is made
    // safely) unless it was changed or asked for again by then.
    mCachedTexture = nullptr;
    // If creation posts change 5 and closing then posts change 6, the call for 5 finds 6 and does
    // nothing.
    const unsigned change = ++mCachedImageChanges;
    juce::MessageManager::callAsync(
        [component = juce::Component::SafePointer<OpenGLRenderedSmartComponent>(this), change, withTexture] {
            if (component != nullptr && component->mCachedImageChanges == change)
                component->SetCachedTexture(withTexture ? new CachedTexture(*component) : nullptr);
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
