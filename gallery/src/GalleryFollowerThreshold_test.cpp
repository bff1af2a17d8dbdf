// The envelope follower of the tracers page under the X server's pointer: "Hide threshold" hides
// its threshold line ("DisplayEnvFollowerThreshold") and shows it again; its grid line of value 1
// stands a fifth of its height below its top ("y-relative-padding" 0.2).
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include "jucevelmaralib/src/widgets/LiveDisplays/EnvFollowerVisualizer.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GalleryFollowerThresholdTest : public GalleryClockedPointerTest {
protected:
    void SetUp() override
    {
        GalleryClockedPointerTest::SetUp();
        ShowPageTitled(OpenWithPointer(), "Tracers and lo-fi screen");
    }
    bool DisplaysThreshold()
    {
        return dynamic_cast<JuceVelmaraLib::EnvFollowerVisualizer&>(PageComponent("Envelope Follower"))
            .DisplaysThreshold();
    }
};

TEST_F(GalleryFollowerThresholdTest, HideThresholdHidesTheLineAndShowsItAgain)
{
    EXPECT_TRUE(DisplaysThreshold());
    ClickOn(PageComponent("Hide Threshold"));
    EXPECT_FALSE(DisplaysThreshold());
    ClickOn(PageComponent("Hide Threshold"));
    EXPECT_TRUE(DisplaysThreshold());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GalleryFollowerThresholdTest, TheTopGridLineStandsBelowThePadding)
{
    juce::Component& follower = PageComponent("Envelope Follower");
    const juce::Image picture = follower.createComponentSnapshot(follower.getLocalBounds());
    const int x = 4;  // left of the first x grid line, where the streams still show their defaults
    const auto lined = [&](int y) { return picture.getPixelAt(x, y) != picture.getPixelAt(x, y + 3); };
    const int height = picture.getHeight();
    EXPECT_TRUE(lined(static_cast<int>(height * 0.2f)));
    EXPECT_FALSE(lined(static_cast<int>(height * 0.05f))) << "where the default padding puts it";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
