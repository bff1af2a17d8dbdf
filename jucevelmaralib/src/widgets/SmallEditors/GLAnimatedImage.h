#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace juce {
class OpenGLTexture;
}

namespace Velmara::JuceVelmaraLib {

// An image drawn with OpenGL (element "glanimatedimage") that keeps one texture per distinct
// image it has shown, so that stepping through the frames of an animation uploads each frame once.
// A changed image, a resize or the closing of the context empties the texture cache. Without an
// OpenGL context it paints the same image stretched over the bounds.
class GLAnimatedImage : public DeclarativeUI::SmartComponent {
public:
    explicit GLAnimatedImage(const std::string& name);
    ~GLAnimatedImage() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Shows the image; `changed`: its pixels changed since it was last shown (uploaded again).
    void SetFrame(const juce::Image& image, bool changed);
    // A frame of the animation, whose pixels are as they were last shown.
    void SetCachedImage(const juce::Image& image) override { SetFrame(image, false); }
    // Render thread: the images that have a texture now.
    std::size_t GetTextureCount() const { return mTextures.size(); }

    void Draw(juce::Graphics& g) override;
    void LayoutOwnedChildren() override;
    void OnOpenGLContextClosing() override;
    void RenderOpenGL() override;

private:
    struct CachedTexture {
        juce::Image image;  // keeps the pixel data, and so its identity, alive
        std::unique_ptr<juce::OpenGLTexture> texture;
    };
    // The current image and whether the cache must be emptied first, taken under the lock.
    juce::Image TakeFrame(bool& refresh);
    juce::OpenGLTexture& TextureOf(const juce::Image& image);

    std::mutex mMutex;  // guards mImage and mNeedsRefresh between the GUI and the render thread
    juce::Image mImage;
    bool mNeedsRefresh = false;
    std::vector<CachedTexture> mTextures;  // render thread only
};

}  // namespace Velmara::JuceVelmaraLib
