/*
 * Runs a blur as a small state machine over mMode, mSnapshotPending and mSnapshotLoaded. SetBlur
 * leaves kNone and marks a snapshot as pending, RefreshBufferedImage turns that into an image, and
 * RenderOpenGL uploads the image once and draws it each frame, with Draw as the software path for
 * the same image. A new direction or length during a blur changes only the blur's parameters, so
 * image and texture are reused. ResetBlur leads back to kNone from any of these states.
 */
#include "jucevelmaralib/src/graphics/opengl/BlurableComponent.h"

#include "jucevelmaralib/src/graphics/opengl/ShaderBlur.h"

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

namespace {

// The blur programs' length: the blur size and one texel.
float ProgramBlurSize(float blurSize)
{
    return blurSize + 1.0f;
}

}  // namespace

BlurableComponent::BlurableComponent(const std::string& name) : SmartComponent(name)
{
    // NeedsOpenGL reports this flag only while the component owns no children.
    SetUsesOpenGL(true);
}

BlurableComponent::~BlurableComponent()
{
    ReleaseTexture();
}

void BlurableComponent::SetBlur(BlurableComponent* blurable, float amount, bool horizontal)
{
    if (blurable != nullptr)
        blurable->SetBlur(amount, horizontal);
}

void BlurableComponent::ResetBlur(BlurableComponent* blurable)
{
    if (blurable != nullptr)
        blurable->ResetBlur();
}

void BlurableComponent::SetBlur(float amount, bool horizontal)
{
    mChanged = false;
    // For example, amount 0.5 on a component 200 wide gives 0.5 x 0.04 x 200 = 4.
    const float size = amount * 0.04f * static_cast<float>(horizontal ? getWidth() : getHeight());
    // Only the step from no blur to a blur saves the mouse settings and asks for a snapshot. On
    // later calls the component already ignores the mouse and its children may be hidden, so
    // repeating this would save false for both settings and picture the component without its
    // children.
    if (mMode == kNone) {
        // Makes RenderOpenGL upload the new image instead of drawing the texture of an earlier
        // blur.
        mSnapshotLoaded = false;
        getInterceptsMouseClicks(mSavedIntercepts, mSavedChildrenIntercept);
        setInterceptsMouseClicks(false, false);
        mSnapshotPending = true;
    }
    const int mode = horizontal ? kHorizontal : kVertical;
    if (mode != mMode)
        mChanged = true;
    mMode = mode;
    // An exact comparison is enough: the same amount on the same size gives the same float, so a
    // repeated call asks for no repaint.
    if (mBlurSize != size) {
        mBlurSize = size;
        mChanged = true;
    }
    if (mChanged)
        TriggerOpenGLRepaint();
}

void BlurableComponent::ResetBlur()
{
    mChanged = false;
    // Without a blur there is nothing to give back: the settings saved by the last blur would
    // undo changes made since.
    if (mMode != kNone) {
        setInterceptsMouseClicks(mSavedIntercepts, mSavedChildrenIntercept);
        mChanged = true;
    }
    // A snapshot still pending would hide the children after the blur ended.
    mSnapshotPending = false;
    SetAllOwnedChildrenVisible(true);
    mMode = kNone;
    if (mChanged)
        TriggerOpenGLRepaint();
}

bool BlurableComponent::RegisterSlotOnDemand(const std::string& name)
{
    if (name == "BlurHorizontally" || name == "BlurVertically") {
        const bool horizontal = name == "BlurHorizontally";
        // The direction is captured by value because the slot runs long after this call has
        // returned.
        RegisterSlot<void()>(name, [this, horizontal] {
            SetBlur(1.0f, horizontal);
            // No animation refreshes the buffered images here: the snapshot is taken now.
            RefreshBufferedImage();
            repaint();
        });
        return true;
    }
    if (name == "ResetBlur") {
        RegisterSlot<void()>(name, [this] {
            ResetBlur();
            repaint();
        });
        return true;
    }
    return SmartComponent::RegisterSlotOnDemand(name);
}

void BlurableComponent::SetAllOwnedChildrenVisible(bool visible)
{
    for (std::size_t i = 0; i < GetOwnedChildCount(); ++i)
        if (SmartComponent* child = GetOwnedChildAt(i))
            child->setVisible(visible);
}

void BlurableComponent::RefreshBufferedImage()
{
    if (mSnapshotPending) {
        // The image must be made before the children are hidden, or they would be missing from it.
        // While the flag is still set IsBlurShown is false, so a Draw during this call does not
        // paint an earlier snapshot.
        mSnapshot = CreateCachedImage();
        mSnapshotPending = false;
        SetAllOwnedChildrenVisible(false);
    }
    SmartComponent::RefreshBufferedImage();
}

bool BlurableComponent::NeedsOpenGL() const
{
    if (GetOwnedChildCount() == 0)
        return UsesOpenGL();
    for (std::size_t i = 0; i < GetOwnedChildCount(); ++i)
        if (const SmartComponent* child = GetOwnedChildAt(i); child != nullptr && child->NeedsOpenGL())
            return true;
    return false;
}

juce::Image BlurableComponent::GetBlurredSnapshot() const
{
    if (!IsBlurShown())
        return {};
    const BlurAxis axis = mMode == kHorizontal ? BlurAxis::kX : BlurAxis::kY;
    // Computed anew on each call and not cached. It uses the same length and bloom as the uniforms
    // in RenderOpenGL, so both paths must be changed together.
    return ShaderBlur(RgbaPixels::FromImage(mSnapshot), axis, ProgramBlurSize(mBlurSize), 1.0f).ToImage();
}

void BlurableComponent::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    const IOpenGLRenderContext* context = GetRenderContext();
    // A render context can exist without a live OpenGL context behind it, so both are tested. With
    // a live one, RenderOpenGL draws the snapshot instead.
    if (IsBlurShown() && (context == nullptr || !context->HasOpenGLContext()))
        g.drawImage(GetBlurredSnapshot(), getLocalBounds().toFloat());
}

void BlurableComponent::RenderOpenGL()
{
    // The cast gives null both when there is no render context and when it is of another kind.
    auto* state = dynamic_cast<OpenGLGraphicalUtility*>(GetRenderContext());
    if (state == nullptr || !IsBlurShown())
        return;
    // Uploads once per blur. ReleaseTexture clears the flag too, so after a context has closed the
    // next frame loads the texture again from the image, which is kept.
    if (!mSnapshotLoaded) {
        mSnapshotTexture.loadImage(mSnapshot);
        mSnapshotLoaded = true;
    }
    const bool horizontal = mMode == kHorizontal;
    state->UseShaderProgram(horizontal ? "common/BlurX" : "common/BlurY");
    if (IShaderProgram* program = state->GetCurrentProgram()) {
        if (horizontal)
            program->SetUniform("width", static_cast<float>(getWidth()));
        else
            program->SetUniform("height", static_cast<float>(getHeight()));
        program->SetUniform("texture0", 0);
        program->SetUniform("blurSize", ProgramBlurSize(mBlurSize));
        program->SetUniform("bloom", 1.0f);
    }
    // The snapshot's colours are premultiplied, and so are their means.
    glPushAttrib(GL_COLOR_BUFFER_BIT);
    // The pushed attribute group covers both the blend function and the blend switch, so
    // glPopAttrib undoes these two calls. GL_ONE keeps premultiplied colours from being multiplied
    // by alpha again: red at half opacity is stored as 0.5 and must add 0.5, not 0.25.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    OpenGLGraphicalUtility::WithFreshProjection([&] {
        OpenGLGraphicalUtility::DrawTexture(mSnapshotTexture.getTextureID(), false,
                                            static_cast<float>(getWidth()), static_cast<float>(getHeight()),
                                            false);
    });
    glPopAttrib();
    state->UseShaderProgram(OpenGLGraphicalUtility::kDefaultProgram);
}

void BlurableComponent::OnOpenGLContextClosing()
{
    ReleaseTexture();
    SmartComponent::OnOpenGLContextClosing();
}

void BlurableComponent::ReleaseTexture()
{
    // Deleting a texture needs a current context. The flag below is cleared even without one, so a
    // later draw does not rely on the old texture.
    if (mSnapshotTexture.getTextureID() != 0 && juce::OpenGLContext::getCurrentContext() != nullptr)
        mSnapshotTexture.release();
    mSnapshotLoaded = false;
}

}  // namespace Velmara::JuceVelmaraLib
