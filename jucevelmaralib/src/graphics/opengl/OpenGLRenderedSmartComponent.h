#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"
#include "jucevelmaralib/src/graphics/opengl/RenderThreadLock.h"

#include <memory>

namespace juce {
class OpenGLFrameBuffer;
}

namespace Velmara::JuceVelmaraLib {

// A SmartComponent whose whole subtree is painted by the normal paint routines into an OpenGL
// frame buffer, repainting only what was invalidated, and drawn as one texture each frame. Until
// the view's context exists (and without one) it paints in software like any other component.
class OpenGLRenderedSmartComponent : public DeclarativeUI::SmartComponent {
public:
    // The frame buffer behind the component, installed as its JUCE cached image while the view's
    // context lives. The dirty region is filled on the message thread and painted on the render
    // thread, with the message-manager lock held.
    class CachedTexture : public juce::CachedComponentImage {
    public:
        explicit CachedTexture(OpenGLRenderedSmartComponent& owner);
        ~CachedTexture() override;

        void paint(juce::Graphics&) override {}
        bool invalidateAll() override;
        bool invalidate(const juce::Rectangle<int>& area) override;
        void releaseResources() override;

        // Render thread: the texture with every dirty area repainted at the scale; -1 without a
        // current context, without the lock or when the frame buffer cannot be made.
        int UpdateTexture(float scale);
        const juce::RectangleList<int>& GetDirtyRegion() const { return mDirty; }
        juce::OpenGLFrameBuffer* GetFrameBuffer() const { return mFrameBuffer.get(); }

    private:
        void PaintDirtyRegion(juce::OpenGLContext& context, float scale);

        juce::RectangleList<int> mDirty;
        OpenGLRenderedSmartComponent& mOwner;
        std::unique_ptr<juce::OpenGLFrameBuffer> mFrameBuffer;
        RenderThreadLock mOwnLock;
    };

    explicit OpenGLRenderedSmartComponent(const std::string& name);

    void RenderOpenGL() override;
    void OnOpenGLContextCreated() override;
    void OnOpenGLContextClosing() override;
    void PropagateOpenGLFlag() override {}
    void LayoutOwnedChildren() override;
    bool NeedsOpenGL() const override { return false; }
    virtual void DrawOpenGLOverlay() {}
    virtual void DrawOpenGLUnderlay() {}

    // Installs the texture as the component's cached image (deleting the one before); null
    // removes it.
    void SetCachedTexture(CachedTexture* texture);
    CachedTexture* GetCachedTexture() const { return mCachedTexture; }
    // The view's render state; null without an OpenGL view.
    OpenGLGraphicalUtility* GetRenderState() const;

private:
    CachedTexture* mCachedTexture = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib
