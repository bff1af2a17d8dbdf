/*
 * Blurs drawn content with two one-dimensional passes, which need far fewer texture reads than one
 * pass over a square area. Render controls it all: it drops the frame buffers when the size
 * changes, creates missing ones, sets a projection for the offscreen blur and gives the caller's
 * back for the pass onto the screen. Both blur passes share one uniform setup and one quad, and
 * each ends by selecting the default program again.
 */
#include "jucevelmaralib/src/graphics/opengl/GlowRenderer.h"

#include <juce_opengl/juce_opengl.h>

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

// Texture row 0 goes to the area's getY(), so the projection in force decides which way up the
// picture appears. The shader and its uniforms must be set before the call. Texture unit 0 is left
// unbound afterwards.
void TexturedQuad(unsigned texture, juce::Rectangle<float> area)
{
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glEnable(GL_TEXTURE_2D);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(area.getX(), area.getY());
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(area.getX(), area.getBottom());
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(area.getRight(), area.getBottom());
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(area.getRight(), area.getY());
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}

// Creates the frame buffer of that size when it is missing; false when that fails.
bool EnsureFrameBuffer(std::unique_ptr<juce::OpenGLFrameBuffer>& frameBuffer, int width, int height)
{
    // An existing buffer is accepted without comparing its size, so Render has to release the
    // buffers before asking for another size.
    if (frameBuffer != nullptr)
        return true;
    const juce::OpenGLContext* context = juce::OpenGLContext::getCurrentContext();
    if (context == nullptr)
        return false;
    auto created = std::make_unique<juce::OpenGLFrameBuffer>();
    if (!OpenGLGraphicalUtility::InitialiseFrameBuffer(*created, *const_cast<juce::OpenGLContext*>(context),
                                                       width, height))
        return false;
    // Stored only after success: a failure leaves the pointer null, and the next Render tries
    // again.
    frameBuffer = std::move(created);
    return true;
}

}  // namespace

GlowRenderer::GlowRenderer(float sigma, float glowMultiplier) : mSigma(sigma), mGlowMultiplier(glowMultiplier)
{}

GlowRenderer::~GlowRenderer()
{
    ReleaseFrameBuffers();
}

unsigned GlowRenderer::GetFrameBufferAId() const
{
    return mFrameBufferA != nullptr ? mFrameBufferA->getFrameBufferID() : 0;
}

unsigned GlowRenderer::GetFrameBufferBId() const
{
    return mFrameBufferB != nullptr ? mFrameBufferB->getFrameBufferID() : 0;
}

void GlowRenderer::ReleaseFrameBuffers()
{
    // The list holds the addresses of the members, so that reset() empties the members themselves.
    for (auto* frameBuffer : {&mFrameBufferA, &mFrameBufferB})
        if (*frameBuffer != nullptr) {
            (*frameBuffer)->release();
            frameBuffer->reset();
        }
}

void GlowRenderer::Render(OpenGLGraphicalUtility& state, juce::Rectangle<float> bounds,
                          const std::function<void()>& content)
{
    // Only the size counts, so a glow that merely moves keeps its buffers. On the first call there
    // is nothing to release yet.
    if (bounds.getWidth() != mLastBounds.getWidth() || bounds.getHeight() != mLastBounds.getHeight())
        ReleaseFrameBuffers();
    // Fractions are cut off: bounds 100.7 wide get a buffer 100 wide.
    const int width = static_cast<int>(bounds.getWidth());
    const int height = static_cast<int>(bounds.getHeight());
    // Leaves before any matrix or program has been touched. Nothing is drawn in that case, not
    // even the content without its glow.
    if (!EnsureFrameBuffer(mFrameBufferA, width, height) || !EnsureFrameBuffer(mFrameBufferB, width, height))
        return;
    const juce::Colour transparent(0x00000000u);
    // The passes set their own projection; the caller's is kept for the last one.
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glMatrixMode(GL_MODELVIEW);
    OpenGLGraphicalUtility::RenderToFrameBuffer(content, *mFrameBufferA, transparent);

    // Read on each call, so the blur follows a changed effect scale without a new renderer.
    const float sigma = state.GetEffectScale() * mSigma;
    // Selects the program first, because the uniforms go to the current one. The value 0 for
    // sourceTexture is the texture unit that TexturedQuad binds.
    const auto blurPass = [&](const char* program, const char* sizeUniform, float size) {
        state.UseShaderProgram(program);
        if (IShaderProgram* shader = state.GetCurrentProgram()) {
            shader->SetUniform(sizeUniform, size);
            shader->SetUniform("sourceTexture", 0);
            shader->SetUniform("sigma", sigma);
            shader->SetUniform("glowMultiplier", mGlowMultiplier);
        }
    };
    OpenGLGraphicalUtility::RenderToFrameBuffer(
        [&] {
            glMatrixMode(GL_PROJECTION);
            glLoadIdentity();
            // One unit per pixel with y growing upwards: the quad fills buffer B exactly, and row
            // 0 of A lands on row 0 of B, so this pass does not flip the picture.
            glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
            glMatrixMode(GL_MODELVIEW);
            blurPass("common/ConvoBlurY", "height", static_cast<float>(height));
            TexturedQuad(mFrameBufferA->getTextureID(),
                         {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)});
            state.UseShaderProgram(OpenGLGraphicalUtility::kDefaultProgram);
        },
        *mFrameBufferB, transparent);
    // Pairs with the push above and must come before the last pass, whose quad is placed by the
    // caller's coordinates.
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);

    blurPass("common/ConvoBlurX", "width", static_cast<float>(width));
    // Takes the position from the bounds but the size from the buffer, so 100 texels cover 100
    // units without stretching even when the bounds are 100.7 wide.
    TexturedQuad(mFrameBufferB->getTextureID(),
                 {bounds.getX(), bounds.getY(), static_cast<float>(width), static_cast<float>(height)});
    state.UseShaderProgram(OpenGLGraphicalUtility::kDefaultProgram);
    mLastBounds = bounds;
}

}  // namespace Velmara::JuceVelmaraLib
