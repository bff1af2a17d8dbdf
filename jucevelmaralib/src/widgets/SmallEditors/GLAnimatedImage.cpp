/*
 * Passes an image from the GUI thread to the render thread and draws it as a texture across the
 * component. SetFrame stores the image under the mutex and asks for both kinds of repaint;
 * RenderOpenGL then takes it with TakeFrame and finds or uploads its texture through TextureOf.
 * The refresh flag travels with the image, so the texture cache is emptied on the render thread
 * and not by the caller.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/GLAnimatedImage.h"

#include "jucevelmaralib/src/graphics/OpenGLRenderContext.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLGraphicalUtility.h"

#include <juce_opengl/juce_opengl.h>

using namespace juce::gl;

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

GLAnimatedImage::GLAnimatedImage(const std::string& name) : SmartComponent(name)
{
    SetUsesOpenGL(true);
}

GLAnimatedImage::~GLAnimatedImage() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> GLAnimatedImage::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<GLAnimatedImage>(creation.title);
}

void GLAnimatedImage::SetFrame(const juce::Image& image, bool changed)
{
    {
        const std::lock_guard lock(mMutex);
        // The flag accumulates: a changed frame followed by an unchanged one before the next
        // render must still empty the cache.
        mNeedsRefresh = mNeedsRefresh || changed;
        mImage = image;
    }
    repaint();
    TriggerOpenGLRepaint();
}

void GLAnimatedImage::Draw(juce::Graphics& g)
{
    if (const auto* context = GetRenderContext(); context != nullptr && context->HasOpenGLContext())
        return;  // RenderOpenGL draws it
    const juce::Image image = [this] {
        const std::lock_guard lock(mMutex);
        return mImage;
    }();
    if (image.isValid())
        g.drawImage(image, getLocalBounds().toFloat());
}

void GLAnimatedImage::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    const std::lock_guard lock(mMutex);
    mNeedsRefresh = true;
}

void GLAnimatedImage::OnOpenGLContextClosing()
{
    // Textures have to be deleted while their context still exists, hence before the base class
    // handles the closing.
    mTextures.clear();
    SmartComponent::OnOpenGLContextClosing();
}

juce::Image GLAnimatedImage::TakeFrame(bool& refresh)
{
    const std::lock_guard lock(mMutex);
    refresh = std::exchange(mNeedsRefresh, false);
    return mImage;
}

juce::OpenGLTexture& GLAnimatedImage::TextureOf(const juce::Image& image)
{
    const auto found = std::find_if(mTextures.begin(), mTextures.end(), [&](const CachedTexture& cached) {
        return cached.image.getPixelData() == image.getPixelData();
    });
    if (found != mTextures.end())
        return *found->texture;
    // The texture lives on the heap, so the returned reference stays valid when the vector grows.
    CachedTexture& added =
        mTextures.emplace_back(CachedTexture{image, std::make_unique<juce::OpenGLTexture>()});
    added.texture->loadImage(image);
    return *added.texture;
}

void GLAnimatedImage::RenderOpenGL()
{
    if (juce::OpenGLContext::getCurrentContext() == nullptr)
        return;
    bool refresh = false;
    const juce::Image image = TakeFrame(refresh);
    // Runs before the validity check, so a refresh with an invalid image still frees the old
    // textures.
    if (refresh)
        mTextures.clear();
    if (!image.isValid())
        return;
    const juce::OpenGLTexture& texture = TextureOf(image);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    OpenGLGraphicalUtility::WithFreshProjection([&] {
        OpenGLGraphicalUtility::DrawTexture(texture.getTextureID(), false, static_cast<float>(getWidth()),
                                            static_cast<float>(getHeight()), false);
    });
}

}  // namespace Velmara::JuceVelmaraLib
