// The envelope follower of the tracers page under the X server's pointer: "Hide threshold" hides
// its threshold line ("DisplayEnvFollowerThreshold") and shows it again.
#include "gallery/src/testing/GalleryClockedPointerTest.h"

#include "jucevelmaralib/src/widgets/LiveDisplays/EnvFollowerVisualizer.h"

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

}  // namespace
}  // namespace Velmara::Gallery::Testing
