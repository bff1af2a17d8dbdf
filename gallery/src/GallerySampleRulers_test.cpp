// The rulers of the sample widgets page under the X server's pointer: a long drag down on the time
// ruler zooms its bar viewer in no further than its "max-zoom-factor", and a double click
// ("zoom_reset") shows the whole sample again; the zoom ruler zooms the sample viewer no further
// than its own "max-zoom-factor".
#include "gallery/src/testing/SampleWidgetsPointerTest.h"

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

class GallerySampleRulersTest : public SampleWidgetsPointerTest {
protected:
    double VisibleRange(const std::string& viewerTitle = "Bar Viewer")
    {
        return SampleWidgetsPointerTest::VisibleRange(viewerTitle);
    }
};

TEST_F(GallerySampleRulersTest, ALongDragZoomsSixteenTimesAtMostAndADoubleClickShowsAll)
{
    // The ruler moves and widens inside its frame as it zooms: the pointer goes by the frame.
    juce::Component& frame = PageComponent("Time Ruler Frame");
    ZoomByLongDrag(frame);
    EXPECT_NEAR(VisibleRange(), 1.0 / 16.0, 1e-6);

    DoubleClickCentre(frame);
    EXPECT_NEAR(VisibleRange(), 1.0, 1e-6);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(GallerySampleRulersTest, TheZoomRulerZoomsSixtyFourTimesAtMost)
{
    juce::Component& ruler = PageComponent("Zoom Ruler");
    const juce::Point<int> press = ruler.getLocalBounds().getCentre();
    // Twelve steps of 50 pixels, 1.5 times each: past 64 times.
    DragOn(ruler, press, press + juce::Point<int>(0, 600), 12);
    EXPECT_NEAR(VisibleRange("Sample Viewer"), 1.0 / 64.0, 1e-6);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
