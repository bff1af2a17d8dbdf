#pragma once

#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"
#include "jucevelmaralib/src/graphics/opengl/RenderThreadLock.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace Velmara::JuceVelmaraLib {

// The software painting of a component's whole subtree kept in an OpenGL frame buffer, installed
// as the component's JUCE cached image: the component then paints nothing in the window's software
// painting, its repaint requests collect dirty areas (and go on to its parent), and the render
// thread repaints only those into the frame buffer, with the message-manager lock held. The dirty
// region is filled on the message thread and painted on the render thread under that lock.
class PaintedTexture : public juce::CachedComponentImage {
public:
    // The lock of the view's render state, asked at each update (null: one of its own); the
    // callback runs after every invalidation, which goes on to the owner's parent unless
    // keepsRepaints (the callback then has the frame drawn).
    PaintedTexture(juce::Component& owner, std::function<RenderThreadLock*()> lockOf,
                   std::function<void()> onInvalidated = {}, bool keepsRepaints = false);
    ~PaintedTexture() override;

    void paint(juce::Graphics&) override {}
    bool invalidateAll() override;
    bool invalidate(const juce::Rectangle<int>& area) override;
    // Frees the frame buffer when a context is current.
    void releaseResources() override;

    // Render thread: the texture with every dirty area repainted at the scale; -1 without a
    // current context, without the lock or when the frame buffer cannot be made.
    int UpdateTexture(float scale);
    const juce::RectangleList<int>& GetDirtyRegion() const { return mDirty; }
    juce::OpenGLFrameBuffer* GetFrameBuffer() const { return mFrameBuffer.get(); }

    // Render thread: the updated texture over (0, 0, width, height) of the current clip, its
    // premultiplied colours blended over what is there ("common/Texture"); the colour-buffer state
    // is left as it was. False when there is no texture to draw.
    bool Draw(OpenGLGraphicalUtility& state, int width, int height);

private:
    void PaintDirtyRegion(juce::OpenGLContext& context, float scale);

    juce::Component& mOwner;
    std::function<RenderThreadLock*()> mLockOf;
    std::function<void()> mOnInvalidated;
    bool mKeepsRepaints;
    juce::RectangleList<int> mDirty;
    std::unique_ptr<juce::OpenGLFrameBuffer> mFrameBuffer;
    RenderThreadLock mOwnLock;
};

}  // namespace Velmara::JuceVelmaraLib
