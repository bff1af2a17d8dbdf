// The signals of the sample widgets page under the X server's pointer: the memory's
// "HasSampleInSlot" shows whether its slot holds a sample, the file viewer's "EmptySample" whether
// it has a file, and its "ClickOnEmptyWaveform" answers a click only while it has none.
#include "gallery/src/testing/SampleWidgetsPointerTest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GallerySampleSignalsTest : public SampleWidgetsPointerTest {
protected:
    void SetSamplePath(const std::vector<std::uint8_t>& path)
    {
        Host().SetData(*Host().FindId("Sample"), path.data(), path.size());
        mClock.Advance(100);
    }
    bool Shows(const std::string& title) { return PageComponent(title).isShowing(); }
};

TEST_F(GallerySampleSignalsTest, TheLabelsFollowTheSampleAndAClickOnTheEmptyFileViewer)
{
    EXPECT_TRUE(Shows("Sample Loaded"));
    EXPECT_FALSE(Shows("No Sample"));
    ClickOn(PageComponent("Waveform Viewer"));
    EXPECT_FALSE(Shows("Empty Click")) << "the viewer has a file";

    const std::vector<std::uint8_t> path = Host().GetData(*Host().FindId("Sample"));
    SetSamplePath({});
    EXPECT_FALSE(Shows("Sample Loaded"));
    EXPECT_TRUE(Shows("No Sample"));
    ClickOn(PageComponent("Waveform Viewer"));
    EXPECT_TRUE(Shows("Empty Click"));

    SetSamplePath(path);
    EXPECT_TRUE(Shows("Sample Loaded"));
    EXPECT_FALSE(Shows("No Sample"));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
