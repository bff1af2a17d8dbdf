/*
 * Repaint requests gather as dirty rectangles in the owner's coordinates, and the next update on
 * the render thread turns them into freshly painted pixels of a frame buffer. Draw asks
 * UpdateTexture for the texture and blends it into the current target; UpdateTexture takes the
 * lock, matches the buffer to the scaled size and calls PaintDirtyRegion only when something is
 * dirty. The dirty list links the two threads, so the painting side reads and clears it with the
 * lock held.
 */
#include "jucevelmaralib/src/graphics/opengl/PaintedTexture.h"

#include <juce_opengl/juce_opengl.h>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

PaintedTexture::PaintedTexture(juce::Component& owner, std::function<RenderThreadLock*()> lockOf,
                               std::function<void()> onInvalidated, bool keepsRepaints)
    : mOwner(owner),
      mLockOf(std::move(lockOf)),
      mOnInvalidated(std::move(onInvalidated)),
      mKeepsRepaints(keepsRepaints)
{}

PaintedTexture::~PaintedTexture() = default;

bool PaintedTexture::invalidateAll()
{
    // The whole bounds replace whatever was gathered before. An owner without an area leaves the
    // list empty, but the callback still runs.
    mDirty.clear();
    if (mOwner.getWidth() > 0 && mOwner.getHeight() > 0)
        mDirty.add(mOwner.getLocalBounds());
    if (mOnInvalidated)
        mOnInvalidated();
    return !mKeepsRepaints;
}

bool PaintedTexture::invalidate(const juce::Rectangle<int>& area)
{
    mDirty.add(area);
    if (mOnInvalidated)
        mOnInvalidated();
    // JUCE passes the repaint on to the parent when this is true and stops at this component when
    // it is false.
    return !mKeepsRepaints;
}

void PaintedTexture::releaseResources()
{
    // An OpenGL object can be deleted only with its context current, so without one the buffer is
    // kept.
    if (mFrameBuffer != nullptr && juce::OpenGLContext::getCurrentContext() != nullptr) {
        mFrameBuffer->release();
        mFrameBuffer.reset();
    }
}

int PaintedTexture::UpdateTexture(float scale)
{
    juce::OpenGLContext* context = juce::OpenGLContext::getCurrentContext();
    if (context == nullptr)
        return -1;
    // The owner's subtree is painted here, on the render thread, while the message thread may
    // change it: hold the message-manager lock as JUCE's own component painting does.
    RenderThreadLock* viewLock = mLockOf ? mLockOf() : nullptr;
    // The lock stays held until the function returns, covering the size, the dirty list and the
    // painting alike.
    const RenderThreadLock::Scoped lock(viewLock != nullptr ? *viewLock : mOwnLock);
    if (!lock.IsLocked())
        return -1;
    if (mFrameBuffer == nullptr)
        mFrameBuffer = std::make_unique<juce::OpenGLFrameBuffer>();
    // The conversion truncates: a width of 33 at scale 1.5 gives 49 pixels.
    const int width = static_cast<int>(static_cast<float>(mOwner.getWidth()) * scale);
    const int height = static_cast<int>(static_cast<float>(mOwner.getHeight()) * scale);
    if (!mFrameBuffer->isValid() || mFrameBuffer->getWidth() != width ||
        mFrameBuffer->getHeight() != height) {
        if (width <= 0 || height <= 0 ||
            !OpenGLGraphicalUtility::InitialiseFrameBuffer(*mFrameBuffer, *context, width, height))
            return -1;
        // A new buffer holds none of the earlier painting, so the full area must be painted
        // whatever was dirty before. This runs the invalidation callback too, here on the render
        // thread.
        invalidateAll();
    }
    if (!mDirty.isEmpty())
        PaintDirtyRegion(*context, scale);
    return static_cast<int>(mFrameBuffer->getTextureID());
}

void PaintedTexture::PaintDirtyRegion(juce::OpenGLContext& context, float scale)
{
    juce::RectangleList<int> scaled;
    // Rounding goes outwards so that no partly covered pixel is missed: (1, 1, 3, 3) at scale 1.5
    // spans 1.5 to 6 and becomes (1, 1, 5, 5).
    for (const juce::Rectangle<int>& area : mDirty)
        scaled.add((area.toFloat() * scale).getSmallestIntegerContainer());
    // Cleared before painting, so a repaint requested from within a paint routine stays for the
    // next update.
    mDirty.clear();

    const int frameHeight = mFrameBuffer->getHeight();
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, mFrameBuffer->getFrameBufferID());
    for (const juce::Rectangle<int>& area : scaled) {
        // OpenGL counts rows from the bottom and JUCE from the top: in a buffer 40 high, an area
        // at y = 0 with height 5 starts at row 35.
        glScissor(area.getX(), frameHeight - area.getY() - area.getHeight(), area.getWidth(),
                  area.getHeight());
        // Painting blends over what is there, so without clearing, old pixels would show through
        // transparent parts.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    {
        const std::unique_ptr<juce::LowLevelGraphicsContext> target =
            juce::createOpenGLGraphicsContext(context, *mFrameBuffer);
        if (target == nullptr)
            return;
        // The clip is already in buffer pixels, so it must be set before the scale is added.
        target->clipToRectangleList(scaled);
        target->addTransform(juce::AffineTransform::scale(scale));
        juce::Graphics g(*target);
        mOwner.paintEntireComponent(g, false);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
}

bool PaintedTexture::Draw(OpenGLGraphicalUtility& state, int width, int height)
{
    // The painting changes the blending and the clear colour too.
    glPushAttrib(GL_COLOR_BUFFER_BIT);
    const int texture = UpdateTexture(state.GetRenderScale());
    if (texture >= 0) {
        // Example: half-transparent red is stored as (0.5, 0, 0, 0.5), and over opaque green it
        // gives (0.5, 0.5, 0).
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_BLEND);
        state.ApplyClip();
        state.UseShaderProgram("common/Texture");
        if (IShaderProgram* program = state.GetCurrentProgram())
            program->SetUniform("texture0", 0);
        glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
        OpenGLGraphicalUtility::WithFreshProjection([&] {
            OpenGLGraphicalUtility::DrawTexture(static_cast<unsigned>(texture), false,
                                                static_cast<float>(width), static_cast<float>(height), false);
        });
        // The attribute stack does not cover the shader program, so it is put back by hand.
        state.UseShaderProgram(OpenGLGraphicalUtility::kDefaultProgram);
    }
    glPopAttrib();
    return texture >= 0;
}

}  // namespace Velmara::JuceVelmaraLib
