#include "jucevelmaralib/src/graphics/opengl/BlurableComponent.h"

namespace Velmara::JuceVelmaraLib {

using namespace juce::gl;

BlurableComponent::BlurableComponent(const std::string& name) : SmartComponent(name)
{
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
    const float size = amount * 0.04f * static_cast<float>(horizontal ? getWidth() : getHeight());
    if (mMode == kNone) {
        mSnapshotLoaded = false;
        getInterceptsMouseClicks(mSavedIntercepts, mSavedChildrenIntercept);
        setInterceptsMouseClicks(false, false);
        mSnapshotPending = true;
    }
    const int mode = horizontal ? kHorizontal : kVertical;
    if (mode != mMode)
        mChanged = true;
    mMode = mode;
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

void BlurableComponent::SetAllOwnedChildrenVisible(bool visible)
{
    for (std::size_t i = 0; i < GetOwnedChildCount(); ++i)
        if (SmartComponent* child = GetOwnedChildAt(i))
            child->setVisible(visible);
}

void BlurableComponent::RefreshBufferedImage()
{
    if (mSnapshotPending) {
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

void BlurableComponent::RenderOpenGL()
{
    auto* state = dynamic_cast<OpenGLGraphicalUtility*>(GetRenderContext());
    if (mSnapshotPending || state == nullptr || mMode == kNone || !mSnapshot.isValid())
        return;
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
        program->SetUniform("blurSize", mBlurSize + 1.0f);
        program->SetUniform("bloom", 1.0f);
    }
    glActiveTexture(GL_TEXTURE0);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    OpenGLGraphicalUtility::WithFreshProjection([&] {
        OpenGLGraphicalUtility::DrawTexture(mSnapshotTexture.getTextureID(), false,
                                            static_cast<float>(getWidth()), static_cast<float>(getHeight()),
                                            false);
    });
    state->UseShaderProgram(OpenGLGraphicalUtility::kDefaultProgram);
}

void BlurableComponent::OnOpenGLContextClosing()
{
    ReleaseTexture();
    SmartComponent::OnOpenGLContextClosing();
}

void BlurableComponent::ReleaseTexture()
{
    if (mSnapshotTexture.getTextureID() != 0 && juce::OpenGLContext::getCurrentContext() != nullptr)
        mSnapshotTexture.release();
    mSnapshotLoaded = false;
}

}  // namespace Velmara::JuceVelmaraLib
