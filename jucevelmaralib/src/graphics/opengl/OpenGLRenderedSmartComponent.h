#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"
#include "jucevelmaralib/src/graphics/opengl/PaintedTexture.h"

#include <atomic>

namespace Velmara::JuceVelmaraLib {

// A SmartComponent whose whole subtree is painted by the normal paint routines into an OpenGL
// frame buffer, repainting only what was invalidated, and drawn as one texture each frame. Until
// the view's context exists (and without one) it paints in software like any other component.
class OpenGLRenderedSmartComponent : public DeclarativeUI::SmartComponent {
public:
    // The frame buffer behind the component, installed as its JUCE cached image while the view's
    // context lives; every invalidation asks the view for a frame.
    class CachedTexture : public PaintedTexture {
    public:
        explicit CachedTexture(OpenGLRenderedSmartComponent& owner);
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
    // Off the message thread: stops drawing the texture and, from the message thread, installs a
    // new one (withTexture) or removes the cached image.
    void ReplaceCachedImageLater(bool withTexture);

    CachedTexture* mCachedTexture = nullptr;
    // Counts the cached image's changes, done and asked for (on either thread): a later one
    // cancels one asked for.
    std::atomic<unsigned> mCachedImageChanges = 0;
};

}  // namespace Velmara::JuceVelmaraLib
