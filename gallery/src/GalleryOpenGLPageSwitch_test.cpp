// Pages shown while the page frame's OpenGL context lives get their OpenGL resources from the
// render thread and their cached images on the message thread: a page switch with OpenGL on logs
// no JUCE assertion (a component repainted off the message thread), and the subtree rendered as
// one texture draws it.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "jucevelmaralib/src/RootView/ViewComp.h"
#include "jucevelmaralib/src/SmartComponent/testing/RecordingJuceLogger.h"
#include "jucevelmaralib/src/graphics/opengl/OpenGLRenderedSmartComponent.h"

#include <gmock/gmock.h>

#include <string>

namespace Velmara::Gallery::Testing {
namespace {

using ::testing::IsEmpty;

class GalleryOpenGLPageSwitch : public GalleryClockedTest {
protected:
    // Shows the page once the context exists; true once its texture layer draws its own texture.
    bool ShowWithItsTexture(const std::string& title)
    {
        ShowPageTitled(*mView, title);
        auto& layer = dynamic_cast<JuceVelmaraLib::OpenGLRenderedSmartComponent&>(PageComponent(kLayer));
        const bool installed = JuceVelmaraLib::Testing::PumpMessagesUntil([&] {
            return layer.GetCachedTexture() != nullptr &&
                   layer.getCachedComponentImage() == layer.GetCachedTexture();
        });
        return installed && RenderFrames() && layer.GetCachedTexture()->GetFrameBuffer() != nullptr;
    }

    static constexpr const char* kLayer = "Texture Layer";
    JuceVelmaraLib::DeclarativeUI::Testing::RecordingJuceLogger mJuceLog;
};

TEST_F(GalleryOpenGLPageSwitch, APageShownAfterTheContextGetsItsTextureOnTheMessageThread)
{
    GalleryView& view = OpenShipped({}, true);
    ShowPageTitled(view, "Live displays");
    ASSERT_TRUE(RenderFrames());
    ASSERT_TRUE(view.GetPageFrame().DrawsThroughOpenGL());

    EXPECT_TRUE(ShowWithItsTexture("Effects"));
    ShowPageTitled(view, "Live displays");
    ASSERT_TRUE(RenderFrames());
    EXPECT_TRUE(ShowWithItsTexture("Effects"));

    EXPECT_THAT(mJuceLog.Assertions(), IsEmpty());
    EXPECT_THAT(mLog.LinesWith("[OpenGL Error]"), IsEmpty());
}

// The slot page's buttons pause and resume the view's OpenGL frames; the next page shown starts
// with them running.
TEST_F(GalleryOpenGLPageSwitch, ThePagesButtonsPauseAndResumeTheViewsFramesUntilThePageGoes)
{
    GalleryView& view = OpenShipped({}, true);
    ShowPageTitled(view, "Smart component slots");
    ASSERT_TRUE(RenderFrames());
    ASSERT_TRUE(view.GetPageFrame().DrawsThroughOpenGL());
    const JuceVelmaraLib::DeclarativeUI::ViewComp& frame = view.GetPageFrame().GetViewComp();
    Click(PageComponent("Pause Drawing Button"));
    EXPECT_FALSE(frame.IsRenderingEnabled());
    Click(PageComponent("Resume Drawing Button"));
    EXPECT_TRUE(frame.IsRenderingEnabled());
    EXPECT_TRUE(RenderFrames());

    Click(PageComponent("Pause Drawing Button"));
    ASSERT_FALSE(frame.IsRenderingEnabled());
    ShowPageTitled(view, "Effects");
    EXPECT_TRUE(frame.IsRenderingEnabled());
    EXPECT_TRUE(RenderFrames());
    EXPECT_THAT(mLog.LinesWith("[OpenGL Error]"), IsEmpty());
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
