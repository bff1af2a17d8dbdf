/*
 * Renders real frames through the GL view fixture and checks how many textures the widget holds
 * after each one. The afterFrame hook copies the count into an atomic, which the test body
 * compares once RenderFrame has returned.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/GLAnimatedImage.h"

#include "jucevelmaralib/src/graphics/opengl/testing/GLViewFixture.h"

#include <gtest/gtest.h>

#include <atomic>

namespace Velmara::JuceVelmaraLib {
namespace {

juce::Image Filled(juce::Colour colour)
{
    juce::Image image(juce::Image::ARGB, 8, 8, true);
    image.clear(image.getBounds(), colour);
    return image;
}

// An animated image over the whole 200 x 100 view; the texture count after each frame.
class GLAnimatedImageTest : public Testing::GLViewTest {
protected:
    GLAnimatedImageTest()
    {
        renderer.GetState().SetCaptureEnabled(true);
        image = Add<GLAnimatedImage>(root, {0, 0, 200, 100}, "Animation");
        afterFrame = [this] { textures = static_cast<int>(image->GetTextureCount()); };
        Show();
    }
    // Detaching here, before the members are destroyed, keeps the hook from writing to a destroyed
    // counter.
    ~GLAnimatedImageTest() override { renderer.Detach(); }

    GLAnimatedImage* image = nullptr;
    std::atomic<int> textures{-1};
};

TEST_F(GLAnimatedImageTest, EachFrameIsUploadedOnceUntilAResizeOrAChange)
{
    ASSERT_TRUE(RenderFrame());
    EXPECT_EQ(textures, 0) << "nothing without an image";
    const juce::Image red = Filled(juce::Colours::red);
    const juce::Image blue = Filled(juce::Colours::blue);
    // Red comes back as the same pixel data, so the third frame finds its texture: three frames,
    // two uploads.
    for (const juce::Image* frame : {&red, &blue, &red}) {
        image->SetCachedImage(*frame);
        ASSERT_TRUE(RenderFrame());
    }
    EXPECT_EQ(textures, 2) << "the red frame kept its texture";
    EXPECT_GT(CapturedAt(100, 50).getRed(), 200);
    // Red is still the current image; without the refresh the count would stay at 2.
    image->setBounds(0, 0, 180, 100);
    ASSERT_TRUE(RenderFrame());
    EXPECT_EQ(textures, 1) << "a resize uploads the next frame again";
    image->SetFrame(red, true);
    ASSERT_TRUE(RenderFrame());
    EXPECT_EQ(textures, 1) << "a changed image replaces the cache";
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
